// The promises of the conversation seam, checked in every world a program of
// tests brings (conversation_contract.h).
#include <string>

#include "control/messages.h"
#include "tests/platform/conversation_contract.h"
#include "tests/support/hand_made_question.h"
#include "tests/support/test_support.h"

namespace zuleko::platform::conversation_contract {
namespace {

using testing::Cp;

bool Holds(const std::string& seen, const std::string& part) {
  return seen.find(part) != std::string::npos;
}

// The rename question of one file, with the program's own texts and answers.
testing::HandMadeQuestion Question(const std::string& old_name, const std::string& new_name) {
  return testing::HandMadeQuestion({{"", old_name, new_name}}, "", "Переименовать?",
                                   "Переименовать 1 файл? (да/нет): ");
}

TEST_P(ConversationContract, AQuestionIsAnsweredAsTheUserAnswers) {
  const std::string old_name = "c:\\m\\vesna.mp3";
  const std::string new_name = "c:\\m\\Весна.mp3";
  world_->AnswerNext(true);
  EXPECT_TRUE(conversation().AskToRename(Question(old_name, new_name)));
  world_->AnswerNext(false);
  EXPECT_FALSE(conversation().AskToRename(Question(old_name, new_name)));
  // Both answers are used up by now, since each question takes one, so the third finds none.
  EXPECT_FALSE(conversation().AskToRename(Question(old_name, new_name)))
      << "no answer at all is No";
  // Seen returns CP1251 bytes, so the expected part has to be converted as well before the search.
  EXPECT_TRUE(Holds(world_->Seen(), Cp("c:\\m\\vesna.mp3=c:\\m\\Весна.mp3")));
}

TEST_P(ConversationContract, ABoxTellsAndTakesNoAnswer) {
  // The answer waits before the box is shown, so a box that took it would leave none for the
  // question at the end.
  world_->AnswerNext(true);
  conversation().ShowBox(Cp("Нечего переименовывать!"), "caption", BoxKind::kWarning);
  EXPECT_TRUE(Holds(world_->Seen(), Cp("Нечего переименовывать!")));
  EXPECT_TRUE(conversation().AskToRename(Question("a", "b"))) << "the answer is still there";
}

TEST_P(ConversationContract, TheOutcomeShowsEveryFailure) {
  // Only the failure line is checked below; the summary and the caption may be shown differently
  // from world to world.
  conversation().ReportOutcome(Cp("Переименовано файлов: 1 из 2."),
                               {Cp("Не переименован: a -> b (новое имя уже занято)")},
                               control::ProgramCaption());
  const std::string seen = world_->Seen();
  EXPECT_TRUE(Holds(seen, Cp("Не переименован: a -> b (новое имя уже занято)")));
}

TEST_P(ConversationContract, ABoxThatCannotBeShownGivesNoAnswer) {
  // Must come before the calls below: a world that returns false still shows its boxes, so nothing
  // would throw there.
  if (!world_->MakeBoxesFail()) GTEST_SKIP() << "every box here is shown somewhere";
  // A Yes is ready, so the exception comes from the box and not from a missing answer.
  world_->AnswerNext(true);
  EXPECT_THROW(conversation().AskToRename(Question("a", "b")), BoxError);
  EXPECT_THROW(conversation().ShowBox("text", "caption", BoxKind::kError), BoxError);
}

TEST_P(ConversationContract, HasTheHelpTexts) {
  // The sizes count bytes of the returned text, so a byte lost or added in loading shows here.
  EXPECT_EQ(conversation().LoadHelpText(65287).size(), 416u);
  EXPECT_EQ(conversation().LoadHelpText(65288).size(), 701u);
  EXPECT_FALSE(conversation().LoadHelpText(65289).empty());
  // An unknown number gives an empty text and does not throw.
  EXPECT_EQ(conversation().LoadHelpText(1), "");
}

}  // namespace
}  // namespace zuleko::platform::conversation_contract
