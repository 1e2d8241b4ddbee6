// Boxes, the confirmation and the outcome on a terminal: what reaches a
// stream that a terminal shows can never move the cursor or hide a name,
// and pipes and files still get every byte.
#include "platform/posix/conversation/terminal_boxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <utility>

#include "platform/posix/conversation/dialog_texts.h"
#include "platform/posix/conversation/posix_conversation.h"
#include "tests/support/hand_made_question.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::Cp;

// The prompt expected where the question is both shown and answered on a terminal. Elsewhere the
// rows carry no numbers and the prompt offers yes or no alone.
const std::string kNumberedPrompt = "Переименовать? (да/нет/номера строк, которые пропустить): ";

// Moves the cursor up a line and erases it: a name that could hide the line
// above it from the user who confirms.
const std::string kCursorUpAndErase = "\x1b[1A\x1b[2K";

// Finds the bytes a terminal could act on: those below 0x20 except the newline, DEL, and the C1
// controls, which UTF-8 writes as C2 80 to C2 9F. So C2 98 is reported, while C2 A0, the no-break
// space, passes.
bool HasRawControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, a byte such as 0xD0 would be negative and pass for a control below
    // 0x20.
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F) return true;
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      return true;
    }
  }
  return false;
}

TEST(VisibleOnTerminal, ShowsEveryControlCharacterAsAnEscape) {
  // The zero byte needs the explicit length, or the string would end at "a". Line breaks stay as
  // they are, and a backslash is doubled so that a name spelling out \x1b cannot be taken for an
  // escaped control.
  const std::pair<std::string, std::string> cases[] = {
      {"песня" + kCursorUpAndErase + ".mp3", "песня\\x1b[1A\\x1b[2K.mp3"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"bell\a del\x7f cr\r", "bell\\x07 del\\x7f cr\\r"},
      {"tab\there", "tab\\there"},
      {"c1 \xC2\x98 \xC2\x85 \xC2\x9B", "c1 \\u0098 \\u0085 \\u009b"},  // CSI too
      {"soft\xC2\xADhyphen", "soft\\u00adhyphen"},
      {"back\\slash \\x1b", "back\\\\slash \\\\x1b"},
      {"line\nline", "line\nline"},
      {"nbsp\xC2\xA0 \xC2\xAB\xC2\xBB ёЁ №€", "nbsp\xC2\xA0 \xC2\xAB\xC2\xBB ёЁ №€"},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(VisibleOnTerminal(text, false), shown) << text;
    EXPECT_FALSE(HasRawControl(VisibleOnTerminal(text, false)));
  }
  // With true as the second argument a tab is kept instead of becoming \t.
  EXPECT_EQ(VisibleOnTerminal("-h\t/help", true), "-h\t/help");
}

TEST(VisibleOnTerminal, DifferentTextsAreShownDifferently) {
  // The texts pair each control with its escape spelled out. ESC after "a" is shown as a\x1b,
  // while the typed characters a\x1b become a\\x1b; without the doubling both would look alike.
  const std::vector<std::string> texts = {
      "a\x1b", "a\\x1b", "a\\\x1b", "a\\\\x1b", "a\t",  "a\\t",      "a\xC2\x98", "a\\u0098",
      "a\\",   "a\\\\",  "a",       "a\r",      "a\\r", "a\xC2\xAD", "a-",        "a\\u00ad"};
  std::set<std::string> shown;
  for (const std::string& text : texts) shown.insert(VisibleOnTerminal(text, false));
  // The set drops equal strings, so the sizes agree only if no two texts are shown the same way.
  EXPECT_EQ(shown.size(), texts.size());
}

class TerminalBoxesTest : public ::testing::Test {
 protected:
  // The flags say whether input, output and error, in that order, are terminals; {} means none is.
  // Each call builds new boxes over the same streams, so output from several calls in one test
  // adds up until the test empties it.
  TerminalBoxes Boxes(TerminalStreams terminals) {
    return TerminalBoxes(in_, out_, err_, terminals);
  }
  static testing::HandMadeQuestion Question(const std::string& name) {
    return testing::HandMadeQuestion({{"/m", name, "Новое.mp3"}, {"/m", "b.mp3", "Б.mp3"}});
  }
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(TerminalBoxesTest, AConfirmationEndsWithThePromptAndNeverCarriesARawName) {
  // The word comes from the program's own list of yes answers, so the test follows that list when
  // it changes.
  in_.str(testing::ConfirmAnswersUtf8().yes_words.back() + "\n");
  const std::string name = "x" + kCursorUpAndErase + "\t.mp3";
  EXPECT_TRUE(Boxes({true, true, true}).Ask(Question(name)));
  EXPECT_EQ(
      out_.str(),
      "Переименовать?\n 1  /m/x\\x1b[1A\\x1b[2K\\t.mp3=/m/Новое.mp3\n 2  /m/b.mp3=/m/Б.mp3\n" +
          kNumberedPrompt);  // the terminal echoes the answer's line
  EXPECT_EQ(err_.str(), "");
}

// No terminal echoes the answer here, so the program has to end the prompt's line itself;
// otherwise the next output would run on behind the prompt.
TEST_F(TerminalBoxesTest, AConfirmationOnAPipeKeepsEveryByteAndEndsThePromptLine) {
  in_.str("n\n");
  const std::string name = "x" + kCursorUpAndErase + "\t.mp3";
  EXPECT_FALSE(Boxes({}).Ask(Question(name)));
  EXPECT_EQ(out_.str(), "Переименовать?\n/m/" + name +
                            "=/m/Новое.mp3\n/m/b.mp3=/m/Б.mp3\nПереименовать? (да/нет): \n");
}

TEST_F(TerminalBoxesTest, TheEndOfInputIsNoAndEndsThePromptLine) {
  // The input is empty. Even on a terminal nothing was typed that could be echoed, so the line
  // break must come from the program.
  EXPECT_FALSE(Boxes({true, true, true}).Ask(Question("a.mp3")));
  EXPECT_EQ(out_.str().substr(out_.str().size() - 3), ": \n");
}

TEST_F(TerminalBoxesTest, WithOutputToAFileTheQuestionIsAskedWhereTheAnswerIsTyped) {
  const std::string list = "/m/a.mp3=/m/Новое.mp3\n/m/b.mp3=/m/Б.mp3\n";
  const std::string asked = "Переименовать?\n" + list + "Переименовать? (да/нет): ";
  // The same question in its terminal form: numbered rows and the longer prompt. Which of the two
  // forms appears shows whether the boxes counted on a person at a terminal.
  const std::string asked_numbered =
      "Переименовать?\n 1  /m/a.mp3=/m/Новое.mp3\n 2  /m/b.mp3=/m/Б.mp3\n" + kNumberedPrompt;
  in_.str("y\n");
  // On the error stream, where a terminal shows it.
  EXPECT_TRUE(Boxes({true, false, true}).Ask(Question("a.mp3")));
  EXPECT_EQ(err_.str(), asked_numbered);
  EXPECT_EQ(out_.str(), "");

  // On the input's own terminal, where the error stream goes elsewhere too.
  in_.clear();
  // str() replaces the text but leaves the stream's state flags alone, hence the clear() before
  // it.
  in_.str("y\n");
  err_.str("");
  auto input_terminal = std::make_unique<std::ostringstream>();
  // Taken before the move: the boxes own the stream from then on, but the object stays where it
  // is, so the reference holds as long as the boxes live.
  std::ostringstream& shown = *input_terminal;
  TerminalBoxes boxes(in_, out_, err_, {true, false, false}, std::move(input_terminal));
  EXPECT_TRUE(boxes.Ask(Question("a.mp3")));
  EXPECT_EQ(shown.str(), asked_numbered);
  EXPECT_EQ(out_.str() + err_.str(), "");

  // Answered from a pipe, the question stays on the output, as a script expects.
  in_.clear();
  in_.str("y\n");
  // The error stream is a terminal here too, but the answer is not typed at one, so the question
  // does not move there.
  EXPECT_TRUE(Boxes({false, false, true}).Ask(Question("a.mp3")));
  EXPECT_EQ(out_.str(), asked + "\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(TerminalBoxesTest, NumbersTypedLeaveTheirRowsOutAndAWrongOneIsAskedAgain) {
  // The third row is offered unticked, with the reason shown in brackets behind it. It stays out
  // of the renaming whatever rows the answer names.
  const testing::HandMadeQuestion question({{"/m", "a.mp3", "А.mp3"},
                                            {"/m", "b.mp3", "Б.mp3"},
                                            {"/m", "c.mp3", "Ц.mp3", false, false, "имя занято"},
                                            {"/m", "d.mp3", "Д.mp3"},
                                            {"/m", "e.mp3", "Е.mp3"}});
  // Of five rows, 0 and 6 do not exist and 2-1 runs backwards, so each of these lines is refused
  // and the prompt repeated. The last line names rows 1, 4 and 5, which are indexes 0, 3 and 4;
  // index 2 joins them as the unticked row, leaving b.mp3 alone to be renamed.
  in_.str("0\n2-1\n6\n 1, 4-5 \n");
  const RenameAnswer answer = Boxes({true, true, true}).Ask(question);
  EXPECT_TRUE(answer.yes);
  // The row offered unticked stays out.
  EXPECT_EQ(answer.left_out, (std::vector<std::size_t>{0, 2, 3, 4}));
  EXPECT_TRUE(answer.corrected.empty());
  const std::string rows =
      " 1  /m/a.mp3=/m/А.mp3\n 2  /m/b.mp3=/m/Б.mp3\n 3  /m/c.mp3=/m/Ц.mp3  (имя занято)\n"
      " 4  /m/d.mp3=/m/Д.mp3\n 5  /m/e.mp3=/m/Е.mp3\n";
  // The rows are printed once; a refused answer repeats the prompt but not the table.
  EXPECT_EQ(out_.str(), "Переименовать?\n" + rows + kNumberedPrompt +
                            "Нет строки с таким номером: 0\n" + kNumberedPrompt +
                            "Нет строки с таким номером: 2-1\n" + kNumberedPrompt +
                            "Нет строки с таким номером: 6\n" + kNumberedPrompt);

  // What is no numbers at all is No.
  in_.clear();
  in_.str("x-\n");
  EXPECT_FALSE(Boxes({true, true, true}).Ask(question).yes);

  // A plain yes leaves out only the row offered unticked.
  in_.clear();
  in_.str("да\n");
  // Typed numbers count from one and left_out from zero, so the third row is index 2.
  EXPECT_EQ(Boxes({true, true, true}).Ask(question).left_out, std::vector<std::size_t>{2});

  // From a script, numbers are taken too, but a wrong one renames nothing.
  in_.clear();
  in_.str("2\n");
  EXPECT_EQ(Boxes({}).Ask(question).left_out, (std::vector<std::size_t>{1, 2}));
  in_.clear();
  // The 1 on the second line would be a valid answer, yet it is not taken as another try: away
  // from a terminal the first wrong number settles the question as No.
  in_.str("9\n1\n");
  EXPECT_FALSE(Boxes({}).Ask(question).yes);
}

TEST_F(TerminalBoxesTest, AQuestionThatGivesBackNamesTheUndoFileAboveTheRows) {
  testing::HandMadeQuestion question({{"/m", "a.mp3", "А.mp3"}});
  // Set directly on the question, so it has to be CP1251 already; the expected output shows it
  // converted to UTF-8.
  question.question().give_back = Cp("Вернуть старые имена из файла /m/Старые имена.txt");
  in_.str("n\n");
  EXPECT_FALSE(Boxes({}).Ask(question).yes);
  EXPECT_EQ(out_.str(),
            "Переименовать?\nВернуть старые имена из файла /m/Старые имена.txt\n"
            "/m/a.mp3=/m/А.mp3\nПереименовать? (да/нет): \n");
}

TEST_F(TerminalBoxesTest, TheOutcomePutsFailuresOnTheErrorStreamAndClosesWithTheSummary) {
  const OutcomeMessage outcome{"Переименовано 1 из 3.",
                               {"a" + kCursorUpAndErase + ".mp3: имя занято", "b.mp3: нет файла"}};
  // Input is no terminal here, yet the failures are escaped: what counts is the stream they are
  // written to.
  Boxes({false, true, true}).ReportOutcome(outcome);
  EXPECT_EQ(err_.str(), "a\\x1b[1A\\x1b[2K.mp3: имя занято\nb.mp3: нет файла\n");
  EXPECT_EQ(out_.str(), "Переименовано 1 из 3.\n");

  std::ostringstream out;
  std::ostringstream err;
  // The reverse case: only the input is a terminal, so the failures reach the error stream byte
  // for byte.
  TerminalBoxes(in_, out, err, {true, false, false}).ReportOutcome(outcome);
  EXPECT_EQ(err.str(), outcome.failures[0] + "\n" + outcome.failures[1] + "\n");
}

TEST_F(TerminalBoxesTest, EachStreamIsEscapedOnlyWhereATerminalShowsIt) {
  const std::string text = "a" + kCursorUpAndErase;
  // The same text goes to both streams. The warning lands on the error stream, a terminal, and is
  // escaped; the information box lands on the output, which is none, and keeps its raw bytes.
  Boxes({false, false, true}).Show({"Заголовок", text, BoxKind::kWarning});
  Boxes({false, false, true}).Show({"О программе", text, BoxKind::kInformation});
  EXPECT_EQ(err_.str(), "Заголовок\na\\x1b[1A\\x1b[2K\n");
  EXPECT_EQ(out_.str(), "О программе\n" + text + "\n");
}

TEST_F(TerminalBoxesTest, OnlyInformationBoxesKeepTheirTabs) {
  // All three are terminals, so the kind of box alone decides: the tab between an option and its
  // explanation survives, while one in an error text is written as \t.
  const TerminalStreams all{true, true, true};
  Boxes(all).Show({"О программе", "/help\tпомощь", BoxKind::kInformation});
  Boxes(all).Show({"Заголовок", "a\tb", BoxKind::kError});
  EXPECT_EQ(out_.str(), "О программе\n/help\tпомощь\n");
  EXPECT_EQ(err_.str(), "Заголовок\na\\tb\n");
}

TEST(PosixConversationQuestion, TheQuestionAndTheOutcomeArriveAsUtf8) {
  std::istringstream in("y\n");
  std::ostringstream out;
  std::ostringstream err;
  // String streams are not treated as terminals, so the plain list and the short prompt are
  // expected.
  PosixConversation conversation(in, out, err);
  const testing::HandMadeQuestion question({{"/m", "vesna.mp3", "Весна.mp3"}});
  EXPECT_TRUE(conversation.AskToRename(question));
  // The caption passed along appears on neither stream; the summary goes to the output and the
  // failures to the error stream.
  conversation.ReportOutcome(Cp("Переименовано 0 из 1."), {Cp("/m/vesna.mp3: имя занято")},
                             control::ProgramCaption());
  EXPECT_EQ(out.str(),
            "Переименовать?\n/m/vesna.mp3=/m/Весна.mp3\nПереименовать? (да/нет): \n"
            "Переименовано 0 из 1.\n");
  EXPECT_EQ(err.str(), "/m/vesna.mp3: имя занято\n");
}

// The count stands above every table, as on Windows: a long table does not
// show its length, and the rows of a tree's question tell folders and files
// apart only by a mark.
TEST(QuestionFromCp1251, CountsTheRowsAboveEveryTable) {
  const std::string count = "Файлов к переименованию: 1, папок: 1";
  // The rows lie in two folders and one of them is itself a folder, which the message marks with a
  // slash behind its old name.
  const testing::HandMadeQuestion tree(
      {{"/m/Kino", "kino.mp3", "Кино.mp3"}, {"/m", "Kino", "Кино", /*is_folder=*/true}}, "",
      "Переименовать?", "?", count);
  const QuestionMessage tree_message = QuestionFromCp1251(tree);
  EXPECT_EQ(tree_message.count, count);
  EXPECT_EQ(tree_message.rows[1].old_name, "Kino/");
  // With true the lines above the table name no folder; these rows have no single folder to name.
  EXPECT_EQ(LinesAboveTable(tree_message, true), count);

  const testing::HandMadeQuestion flat({{"/m", "kino.mp3", "Кино.mp3"}},
                                       "ещё 1 файл уже назван так", "Переименовать?", "?",
                                       "Файлов к переименованию: 1");
  const QuestionMessage flat_message = QuestionFromCp1251(flat);
  EXPECT_EQ(flat_message.count, "Файлов к переименованию: 1");
  // With false the folder is named once, between the count and the note.
  EXPECT_EQ(LinesAboveTable(flat_message, false),
            "Файлов к переименованию: 1\nПапка: /m\nещё 1 файл уже назван так");
}

TEST(QuestionFromCp1251, ConvertsEveryPart) {
  const testing::ListedRows rows({{"/м", "a", "А"}});
  // The texts differ from one another, so a part that ended up in the wrong field would fail its
  // check.
  const RenameQuestion question{Cp("Вопрос"),
                                rows,
                                Cp("Вопрос?"),
                                Cp("ещё 1 файл уже назван так"),
                                {Cp("Папка"), Cp("Имя сейчас"), Cp("Новое имя")},
                                {Cp("Ага"), Cp("Отнюдь"), {"y", Cp("ага")}},
                                ""};
  const QuestionMessage message = QuestionFromCp1251(question);
  EXPECT_EQ(message.caption, "Вопрос");
  EXPECT_EQ(message.prompt, "Вопрос?");
  // Ends the test here if the count is wrong, since the checks below read rows[0].
  ASSERT_EQ(message.rows.size(), 1u);
  EXPECT_EQ(message.rows[0].folder, "/м");
  EXPECT_EQ(message.rows[0].old_name, "a");
  EXPECT_EQ(message.rows[0].new_name, "А");
  EXPECT_EQ(message.note, "ещё 1 файл уже назван так");
  EXPECT_EQ(message.columns.folder, "Папка");
  EXPECT_EQ(message.columns.old_name, "Имя сейчас");
  EXPECT_EQ(message.columns.new_name, "Новое имя");
  EXPECT_EQ(message.answers.yes_label, "Ага");
  EXPECT_EQ(message.answers.no_label, "Отнюдь");
  EXPECT_EQ(message.answers.yes_words, (std::vector<std::string>{"y", "ага"}));
}

}  // namespace
}  // namespace zuleko::platform
