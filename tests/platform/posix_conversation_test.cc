/*
 * Checks how the terminal conversation turns CP1251 texts into UTF-8 lines and typed lines into
 * answers. The two helper functions are tested on their own. The conversation itself runs over
 * string streams: a test fills the input, calls it and compares what was written. The streams keep
 * their content from call to call, so the expected text grows with each question.
 */
#include "platform/posix/conversation/posix_conversation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix/conversation/terminal_boxes.h"
#include "tests/support/hand_made_question.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::Cp;
using testing::Utf8;

class PosixConversationTest : public ::testing::Test {
 protected:
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream err_;
  // The streams stand above the conversation because members are built in order of declaration and
  // it takes all three.
  PosixConversation conversation_{in_, out_, err_};
};

// Only a CR that ends a line goes; one inside a name stays, to be shown.
TEST(LinesFromCp1251, DropsTheCarriageReturnOfEveryLineEndAndNothingElse) {
  // Of two CRs before an LF just the one next to it goes, so x\r\r\n becomes x\r\n, and a CR with
  // no LF after it stays.
  const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                       {Cp("а=б\r\n"), "а=б\n"},
                                                       {Cp("а\rб=в\r\nг=д\r\n"), "а\rб=в\nг=д\n"},
                                                       {"x\r\r\n", "x\r\n"},
                                                       {"x\r", "x\r"},
                                                       {"\r\n\r\n", "\n\n"},
                                                       {"no line end", "no line end"}};
  for (const auto& [cp1251, utf8] : cases) EXPECT_EQ(LinesFromCp1251(cp1251), utf8);
}

// The answers that count as Yes come with the question, in UTF-8.
TEST(IsYesAnswer, AcceptsEveryYesWordInAnyCaseAndNothingElse) {
  const RenameAnswers answers = testing::ConfirmAnswersUtf8();
  const std::vector<std::string>& words = answers.yes_words;
  for (const std::string& word : words) {
    const std::string upper = Utf8(text::UpperCase(Cp(word)));
    // The first letter is cut off in CP1251, where a letter is one byte; cutting one byte from
    // UTF-8 would split a Cyrillic letter.
    const std::string capitalised =
        Utf8(text::UpperCase(Cp(word).substr(0, 1)) + Cp(word).substr(1));
    for (const std::string& typed : {word, upper, capitalised, " " + word + " \r"}) {
      EXPECT_TRUE(IsYesAnswer(typed, words)) << typed;
    }
    EXPECT_FALSE(IsYesAnswer(word + word, words)) << word;
    // A word of one letter cannot be split: the result would be the word and a space, which counts
    // as Yes.
    if (Cp(word).size() > 1) {
      const std::string split = Utf8(Cp(word).substr(0, 1) + " " + Cp(word).substr(1));
      EXPECT_FALSE(IsYesAnswer(split, words)) << split;
    }
  }
  for (const std::string& no : {std::string(), std::string("n"), std::string("no"),
                                answers.no_label, Utf8(text::LowerCase(Cp(answers.no_label))),
                                std::string("yess"), std::string("ye"), std::string("\xFF")}) {
    EXPECT_FALSE(IsYesAnswer(no, words)) << no;
  }
  EXPECT_FALSE(IsYesAnswer(words.front(), {})) << "no Yes word, no Yes";
}

TEST_F(PosixConversationTest, BoxesGoToTheirStreamsAsUtf8Lines) {
  conversation_.ShowBox(Cp("строка 1\r\nстрока 2"), Cp("Заголовок"), BoxKind::kInformation);
  conversation_.ShowBox("careful", "caption", BoxKind::kWarning);
  EXPECT_EQ(out_.str(), "Заголовок\nстрока 1\nстрока 2\n");
  EXPECT_EQ(err_.str(), "caption\ncareful\n");
}

TEST_F(PosixConversationTest, AQuestionReadsOneLineAndTheEndOfInputMeansNo) {
  const testing::HandMadeQuestion question({{"", "a", "b"}}, "", "Переименовать?", "?");
  // Two lines for three questions: the third finds the input at its end and must come out as No.
  // Each question is written out in full again.
  in_.str(testing::ConfirmAnswersUtf8().yes_words.back() + "\nn\n");
  EXPECT_TRUE(conversation_.AskToRename(question));
  EXPECT_FALSE(conversation_.AskToRename(question));
  EXPECT_FALSE(conversation_.AskToRename(question));
  EXPECT_EQ(out_.str(), "Переименовать?\na=b\n?\nПереименовать?\na=b\n?\nПереименовать?\na=b\n?\n");
}

}  // namespace
}  // namespace zuleko::platform
