// Boxes as desktop dialogs: which boxes a run gets, the command lines
// the dialog tools are given, and a real child process standing in for the
// tool, so that every byte of a text is seen to arrive as it was sent.
#include "platform/posix/conversation/dialog_boxes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/posix/conversation/choose_boxes.h"
#include "platform/posix/conversation/dialog_texts.h"
#include "platform/posix/conversation/kdialog_steps.h"
#include "platform/posix/conversation/terminal_boxes.h"
#include "tests/support/hand_made_question.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::HandMadeQuestion;
using testing::HandMadeRow;
using testing::TestFolder;

// Texts that a shell or an option parser would take for something else.
const std::string kTrickyText =
    "--help\n$(touch pwned) `touch pwned`; rm -rf ~ \"'\\n <b>bold</b> &amp;\n  two  blanks";

// The mode is set after the write because the file must exist first. An empty body is enough where
// a test only looks for the tool and does not start it.
void MakeExecutable(const TestFolder& folder, const std::string& name, const std::string& body) {
  folder.Write(name, body);
  chmod((folder / name).c_str(), 0755);
}

TEST(FindDialogTool, PrefersZenityAndTakesOnlyAbsoluteFoldersAndExecutables) {
  TestFolder folder;
  MakeExecutable(folder, "kde/kdialog", "");
  MakeExecutable(folder, "gnome/zenity", "");
  folder.Write("plain/zenity", "");  // not executable
  const std::string kde = folder / "kde";
  const std::string gnome = folder / "gnome";

  // The order of the folders does not decide: kdialog stands before zenity here, and zenity still
  // wins. The first folder has a zenity without the execute bit, which is passed over, and the
  // empty entry between the two colons is skipped.
  const auto found = FindDialogTool(folder / "plain" + ":" + kde + "::" + gnome);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->tool, DialogTool::kZenity);
  EXPECT_EQ(found->path, gnome + "/zenity");

  const auto kdialog = FindDialogTool(kde);
  ASSERT_TRUE(kdialog.has_value());
  EXPECT_EQ(kdialog->tool, DialogTool::kKdialog);

  EXPECT_FALSE(FindDialogTool("").has_value());
  EXPECT_FALSE(FindDialogTool(folder / "plain").has_value());
}

TEST(FindDialogTool, NeverTakesAToolFromTheCurrentFolder) {
  TestFolder folder;
  MakeExecutable(folder, "zenity", "");
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  // The three entries are an empty one, "." and "./", which a shell would take as the current
  // folder, where an executable zenity stands at this moment. The result is stored first and
  // checked last, because the current folder belongs to the whole process and has to be put back
  // whatever the outcome.
  const bool found = FindDialogTool(":.:./").has_value();
  std::filesystem::current_path(previous);
  EXPECT_FALSE(found);
}

struct ChoiceCase {
  const char* name;
  bool any_terminal;
  bool graphical_display;
  bool tool_on_path;
  // Matters only where no terminal and no desktop dialog is at hand: it turns "error stream" into
  // "terminal", as the last case shows, but leaves "dialog" as it is.
  bool input_piped;
  const char* expected;  // terminal, dialog or error stream
};

// GoogleTest finds this function through the type of its argument, so it has to stay in the same
// namespace as ChoiceCase.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class ChooseBoxesTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseBoxesTest, FollowsTheTerminalTheDisplayAndTheTool) {
  const ChoiceCase& c = GetParam();
  TestFolder folder;
  MakeExecutable(folder, "zenity", "");
  std::istringstream in;
  std::ostringstream out;
  // Of the three terminal flags only the first follows the case; the other two stay false
  // throughout.
  const StartSurroundings surroundings{{c.any_terminal, false, false},
                                       c.graphical_display,
                                       c.tool_on_path ? folder.path() : "/nonexistent",
                                       c.input_piped};
  const std::unique_ptr<Boxes> boxes = ChooseBoxes(surroundings, in, out, out);
  const Boxes* chosen = boxes.get();
  // A pointer cast gives null for the wrong class, so the chain names the class that was really
  // built. The first match wins, and "unknown" fails every case.
  const std::string kind = dynamic_cast<const TerminalBoxes*>(chosen)      ? "terminal"
                           : dynamic_cast<const DialogBoxes*>(chosen)      ? "dialog"
                           : dynamic_cast<const ErrorStreamBoxes*>(chosen) ? "error stream"
                                                                           : "unknown";
  EXPECT_EQ(kind, c.expected);
}

// A terminal is preferred even on a desktop with a tool. A dialog needs both the display and the
// tool; with only one of them the boxes go to the error stream.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseBoxesTest,
    ::testing::Values(ChoiceCase{"TerminalAndDesktop", true, true, true, false, "terminal"},
                      ChoiceCase{"TerminalOnly", true, false, false, false, "terminal"},
                      ChoiceCase{"FileManager", false, true, true, false, "dialog"},
                      ChoiceCase{"FileManagerWithInput", false, true, true, true, "dialog"},
                      ChoiceCase{"DesktopWithoutTool", false, true, false, false, "error stream"},
                      ChoiceCase{"NoDisplay", false, false, true, false, "error stream"},
                      ChoiceCase{"ScriptPipingItsAnswer", false, false, false, true, "terminal"}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ErrorStreamBoxes, WritesEveryBoxToTheErrorStreamAndAnswersNo) {
  std::ostringstream err;
  ErrorStreamBoxes boxes(err);
  // Nobody can answer on an error stream, so the question is written out, one pair to a line, and
  // taken as No.
  EXPECT_FALSE(boxes.Ask(HandMadeQuestion({{"", "a", "b"}, {"", "c", "d"}})));
  boxes.Show({"Заголовок", "Нечего переименовывать!", BoxKind::kWarning});
  EXPECT_EQ(err.str(), "Переименовать?\na=b\nc=d\nЗаголовок\nНечего переименовывать!\n");
}

TEST(DialogSteps, ZenityShowsBoxesWithTheirIconAndWithoutMarkup) {
  for (const auto& [kind, option] :
       {std::pair{BoxKind::kInformation, "--info"}, std::pair{BoxKind::kWarning, "--warning"},
        std::pair{BoxKind::kError, "--error"}}) {
    const std::vector<DialogStep> steps =
        BoxSteps(DialogTool::kZenity, {"Заголовок", kTrickyText, kind});
    ASSERT_EQ(steps.size(), 1u);
    // The text is joined to its option by an equals sign, so a text that begins with "--help"
    // cannot be read as an option of its own. --no-markup keeps "<b>" and "&amp;" as typed, and so
    // nothing is escaped here.
    EXPECT_EQ(steps[0].arguments,
              (std::vector<std::string>{option, "--title=Заголовок", "--no-markup",
                                        "--text=" + kTrickyText}));
    EXPECT_FALSE(steps[0].input.has_value());
  }
}

TEST(DialogSteps, KdialogShowsBoxesWithTheirIconAndEscapedText) {
  for (const auto& [kind, option] :
       {std::pair{BoxKind::kInformation, "--msgbox"}, std::pair{BoxKind::kWarning, "--sorry"},
        std::pair{BoxKind::kError, "--error"}}) {
    const std::vector<DialogStep> steps =
        BoxSteps(DialogTool::kKdialog, {"Заголовок", "a<b>=c&d", kind});
    ASSERT_EQ(steps.size(), 1u);
    // Here the text is escaped and wrapped in "<qt>" instead, so "a<b>=c&d" has to arrive as
    // "a&lt;b&gt;=c&amp;d" to be shown as written.
    EXPECT_EQ(steps[0].arguments,
              (std::vector<std::string>{"--title=Заголовок",
                                        std::string(option) + "=<qt>a&lt;b&gt;=c&amp;d</qt>"}));
    EXPECT_FALSE(steps[0].input.has_value());
  }
}

TEST(PlainTextAsRichText, ShowsEveryCharacterAsItself) {
  EXPECT_EQ(PlainTextAsRichText(""), "<qt></qt>");
  EXPECT_EQ(PlainTextAsRichText("<b>\"x\"</b> & y"),
            "<qt>&lt;b&gt;&quot;x&quot;&lt;/b&gt; &amp; y</qt>");
  // Rich text would fold blanks that follow each other, so both of a pair become "&nbsp;", while
  // the single blank in "c d" stays and the line break becomes "<br>".
  EXPECT_EQ(PlainTextAsRichText("a  b\nc d"), "<qt>a&nbsp;&nbsp;b<br>c d</qt>");
}

// A stand-in for the dialog tool: records its arguments (one per line, NUL
// separated) and its standard input, and ends with the code it is told to.
class DialogBoxesWithStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    // "$0" is the script's own path, so its records land beside it in the test's folder. The code
    // file must be written before each start, while the output file may be missing, and then
    // nothing is printed. The script reads its input to the end before it exits, so a caller that
    // kept the input open would wait forever.
    MakeExecutable(folder_, "zenity",
                   "#!/bin/sh\n"
                   "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args\"\n"
                   "cat > \"$0.input\"\n"
                   "if [ -f \"$0.out\" ]; then cat \"$0.out\"; fi\n"
                   "exit $(cat \"$0.code\")\n");
  }
  void Show(const BoxMessage& message, int exit_code) {
    folder_.Write("zenity.code", std::to_string(exit_code));
    DialogBoxes boxes(DialogTool::kZenity, folder_ / "zenity", err_);
    boxes.Show(message);
  }
  // NUL cannot occur inside an argument, so cutting there keeps arguments with line breaks whole.
  // The NUL after the last argument adds no empty one.
  std::vector<std::string> RecordedArguments() const {
    std::vector<std::string> arguments;
    std::istringstream recorded(folder_.Read("zenity.args"));
    for (std::string argument; std::getline(recorded, argument, '\0');) {
      arguments.push_back(argument);
    }
    return arguments;
  }
  TestFolder folder_;
  std::ostringstream err_;
};

TEST_F(DialogBoxesWithStandIn, TheToolGetsEveryByteAsOneArgument) {
  const BoxMessage warning{"Заголовок", kTrickyText, BoxKind::kWarning};
  Show(warning, 0);
  EXPECT_EQ(RecordedArguments(), BoxSteps(DialogTool::kZenity, warning)[0].arguments);
  // Pins the text itself: the comparison above uses BoxSteps on one side and would not notice a
  // change made there.
  EXPECT_EQ(RecordedArguments().back(), "--text=" + kTrickyText);
  EXPECT_EQ(folder_.Read("zenity.input"), "");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(DialogBoxesWithStandIn, AFailingOrMissingToolLeavesTheBoxOnStandardError) {
  // The code 255 stands for a tool that could not show its box, so title and text are written out
  // instead.
  Show({"Заголовок", "a=b", BoxKind::kError}, 255);
  EXPECT_EQ(err_.str(), "Заголовок\na=b\n");

  std::ostringstream err;
  DialogBoxes missing(DialogTool::kZenity, folder_ / "nowhere/zenity", err);
  missing.Show({"Заголовок", "a=b", BoxKind::kError});
  EXPECT_EQ(err.str(), "Заголовок\na=b\n");
  EXPECT_FALSE(missing.Ask(HandMadeQuestion({{"", "a", "b"}})));
  // The stream still holds the box from above, and the question is added after it.
  EXPECT_EQ(err.str(), "Заголовок\na=b\nПереименовать?\na=b\n");
}

// A cell must not begin with "-" (it would be read as an option): such a
// table comes as text.
const std::string kTrickyCell = "x " + kTrickyText;

const std::vector<HandMadeRow> kTrickyRows{{"/m", kTrickyCell, "Весна.mp3"},
                                           {"/n", "b.mp3", "Б.mp3"}};
const std::string kTrickyNote = "ещё 1 файл уже назван так";

TEST_F(DialogBoxesWithStandIn, TheTableArrivesCellForCellAndOnlyTheButtonsAnswer) {
  const HandMadeQuestion question(kTrickyRows, kTrickyNote);
  folder_.Write("zenity.code", "0");
  DialogBoxes boxes(DialogTool::kZenity, folder_ / "zenity", err_);
  // No output file exists, so the tool prints nothing and its exit code 0 alone makes this a Yes.
  EXPECT_TRUE(boxes.Ask(question));
  const std::vector<std::string> arguments = RecordedArguments();
  EXPECT_EQ(arguments,
            QuestionSteps(DialogTool::kZenity, QuestionFromCp1251(question), DialogArgumentBudget())
                .front()
                .arguments);
  EXPECT_EQ(arguments.front(), "--list");
  // The cell is looked for as one whole argument, so its line breaks, quotes and blanks must not
  // have cut it.
  EXPECT_NE(std::find(arguments.begin(), arguments.end(), kTrickyCell), arguments.end());

  folder_.Write("zenity.code", "1");
  // The code 1 is the user's No and not a failure, so nothing is written to the error stream,
  // unlike 255 below.
  EXPECT_FALSE(boxes.Ask(question));
  EXPECT_EQ(err_.str(), "");

  // A tool that fails leaves the pair lines on the error stream.
  folder_.Write("zenity.code", "255");
  EXPECT_FALSE(boxes.Ask(question));
  EXPECT_EQ(err_.str(), "Переименовать?\n/m/" + kTrickyCell + "=/m/Весна.mp3\n/n/b.mp3=/n/Б.mp3\n" +
                            kTrickyNote + "\n");
}

// What the check list prints for the rows kept: number, new name, number.
std::string Printed(const std::vector<std::pair<int, std::string>>& kept) {
  std::string out;
  for (const auto& [row, name] : kept) {
    // The separator stands between fields and not after the last one; rows 1 and 4 named "x" and
    // "y" give the six fields 1, x, 1, 4, y, 4.
    if (!out.empty()) out += '\x1e';
    out += std::to_string(row) + '\x1e' + name + '\x1e' + std::to_string(row);
  }
  return out + "\n";
}

TEST_F(DialogBoxesWithStandIn, TheCheckListAnswersWithTheRowsKeptAndTheNamesTyped) {
  // The third row carries a reason why it cannot be renamed, yet it keeps its place, so the
  // numbers printed by the tool still match the places in this list.
  const HandMadeQuestion question({{"/m", "a.mp3", "А.mp3"},
                                   {"/m", "b.mp3", "Б.mp3"},
                                   {"/m", "c.mp3", "Ц.mp3", false, false, "имя занято"},
                                   {"/m", "d", "Д", true}});
  DialogBoxes boxes(DialogTool::kZenity, folder_ / "zenity", err_);
  folder_.Write("zenity.code", "0");

  // Row 2 unticked, row 1 typed over, row 4 (a folder, shown with its mark)
  // kept as offered; a hostile name is handed on for the run to refuse.
  folder_.Write("zenity.out", Printed({{1, "Новое=имя/x\nmp3"}, {4, "Д/"}}));
  RenameAnswer answer = boxes.Ask(question);
  EXPECT_TRUE(answer.yes);
  // Rows 1 and 4 were printed, which are places 0 and 3, so places 1 and 2 are left out. Place 3
  // came back as "Д/", just as it was shown, and so does not count as a correction.
  EXPECT_EQ(answer.left_out, (std::vector<std::size_t>{1, 2}));
  ASSERT_EQ(answer.corrected.size(), 1u);
  EXPECT_EQ(answer.corrected[0].row, 0u);
  EXPECT_EQ(answer.corrected[0].name, testing::Cp("Новое=имя/x\nmp3"));

  // A name the undo file's code page cannot hold.
  folder_.Write("zenity.out", Printed({{1, "a\u263A.mp3"}}));
  answer = boxes.Ask(question);
  ASSERT_EQ(answer.corrected.size(), 1u);
  // The correction is still reported, with its row but without a name, so the typed text is not
  // quietly replaced by the name first offered.
  EXPECT_FALSE(answer.corrected[0].name.has_value());

  // Nothing ticked: Yes, with every row left out.
  folder_.Write("zenity.out", "\n");
  EXPECT_EQ(boxes.Ask(question).left_out, (std::vector<std::size_t>{0, 1, 2, 3}));

  // A name typed with the separator in it, so as to forge row 2, is read as
  // nothing: No, and the list goes to the error stream.
  folder_.Write("zenity.out", Printed({{1,
                                        "x\x1e"
                                        "2\x1eБ.mp3"}}));
  // The output has the five fields 1, x, 2, "Б.mp3" and 1. The name "x" stands between 1 and 2,
  // which differ, so the whole output is refused and not just one row.
  EXPECT_FALSE(boxes.Ask(question).yes);
  EXPECT_NE(err_.str().find("/m/a.mp3=/m/А.mp3"), std::string::npos);

  // Cancel.
  folder_.Write("zenity.out", Printed({{1, "А.mp3"}}));
  // The output is well formed this time, so only the exit code can turn the answer into No.
  folder_.Write("zenity.code", "1");
  EXPECT_FALSE(boxes.Ask(question).yes);
}

TEST_F(DialogBoxesWithStandIn, TheCheckListTakesItsSeparatorFromNoCell) {
  const HandMadeQuestion question({{"/m", "a\x1e\x1f.mp3", "А.mp3"}});
  folder_.Write("zenity.code", "0");
  folder_.Write("zenity.out",
                "1\x1d"
                "B.mp3\x1d"
                "1\n");
  DialogBoxes boxes(DialogTool::kZenity, folder_ / "zenity", err_);
  const RenameAnswer answer = boxes.Ask(question);
  EXPECT_NE(std::find(RecordedArguments().begin(), RecordedArguments().end(), "--separator=\x1d"),
            RecordedArguments().end());
  ASSERT_EQ(answer.corrected.size(), 1u);
  EXPECT_EQ(answer.corrected[0].name, std::string("B.mp3"));
}

TEST_F(DialogBoxesWithStandIn, KdialogsCheckListAnswersWithTags) {
  // This script reads no input and no code file: it always ends with 0, so the answers below
  // differ only by what it prints.
  MakeExecutable(folder_, "kdialog",
                 "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args\"\n"
                 "cat \"$0.out\"\nexit 0\n");
  const HandMadeQuestion question({{"/m", "a.mp3", "А.mp3"},
                                   {"/m", "b.mp3", "Б.mp3"},
                                   {"/m", "c.mp3", "Ц.mp3", false, false, "имя занято"}});
  DialogBoxes boxes(DialogTool::kKdialog, folder_ / "kdialog", err_);
  folder_.Write("kdialog.out", "2\n");
  RenameAnswer answer = boxes.Ask(question);
  EXPECT_TRUE(answer.yes);
  // Only tag 2 was printed, which is place 1, so places 0 and 2 are left out. Tags bring back no
  // names, and so there can be no corrections.
  EXPECT_EQ(answer.left_out, (std::vector<std::size_t>{0, 2}));
  EXPECT_TRUE(answer.corrected.empty());
  std::vector<std::string> arguments;
  std::istringstream recorded(folder_.Read("kdialog.args"));
  for (std::string argument; std::getline(recorded, argument, '\0');) arguments.push_back(argument);
  // Each row takes three arguments, its tag, its text and its state, so three rows are the last
  // nine. What comes before them is not compared, but there must be at least nine arguments in
  // all. The row with a reason starts as "off".
  const std::vector<std::string> items(arguments.end() - 9, arguments.end());
  EXPECT_EQ(items, (std::vector<std::string>{"1", "a.mp3  \u2192  А.mp3", "on", "2",
                                             "b.mp3  \u2192  Б.mp3", "on", "3",
                                             "c.mp3  \u2192  Ц.mp3 (имя занято)", "off"}));
  // A line that is no tag of the list is read as nothing.
  for (const char* printed : {"4\n", "1\n1\n", "1 2\n", "a.mp3\n"}) {
    folder_.Write("kdialog.out", printed);
    // Tag 4 is past the three rows, 1 comes twice, "1 2" is two tags on one line, and a name is
    // not a tag. Each makes the whole answer No although the exit code is 0.
    EXPECT_FALSE(boxes.Ask(question).yes) << printed;
  }
}

TEST_F(DialogBoxesWithStandIn, TheLargestTableTheBudgetAllowsCanBeStarted) {
  // The upper bound also keeps the loop below finite: every further row adds bytes, so the budget
  // is reached after a limited number of rows.
  const std::size_t budget = DialogArgumentBudget();
  ASSERT_GT(budget, 64u * 1024);
  ASSERT_LE(budget, 4u * 1024 * 1024);
  const HandMadeRow row{"/m", std::string(80, 'x') + ".mp3", std::string(40, 'X') + ".mp3"};
  // The table of one row, then each row more takes its box, its number
  // twice and its names.
  std::vector<HandMadeRow> rows{row};
  // This first sum holds the fixed options and the note as well as one row, so the loop only has
  // to add what each further row costs.
  std::size_t bytes =
      ArgumentBytes(QuestionSteps(DialogTool::kZenity,
                                  QuestionFromCp1251(HandMadeQuestion(rows, kTrickyNote)), budget)
                        .front()
                        .arguments);
  for (std::size_t n = 2;; ++n) {
    const std::string number = std::to_string(n);
    // The number is counted twice, as the check list passes it, and grows with n: row 10 costs two
    // bytes more than row 9.
    const std::size_t more = ArgumentBytes({"TRUE", number, row.old_name, row.new_name, number});
    // Stops before the row that would go over, so the list ends as the longest one that still
    // fits.
    if (bytes + more > budget) break;
    bytes += more;
    rows.push_back(row);
  }
  folder_.Write("zenity.code", "0");
  DialogBoxes boxes(DialogTool::kZenity, folder_ / "zenity", err_);
  // Starts a real process with these arguments, so a budget above what the system accepts would
  // fail here and not only on paper.
  EXPECT_TRUE(boxes.Ask(HandMadeQuestion(rows, kTrickyNote)));
  EXPECT_EQ(RecordedArguments().front(), "--list");
  EXPECT_EQ(err_.str(), "");

  // One row more, and the table comes as text on the tool's input.
  rows.push_back(row);
  const HandMadeQuestion longer(rows, kTrickyNote);
  EXPECT_TRUE(boxes.Ask(longer));
  // A single row past the budget changes the form of the question: the rows leave the arguments
  // and go through standard input, and the question can still be answered with Yes.
  EXPECT_EQ(RecordedArguments().front(), "--text-info");
  EXPECT_EQ(folder_.Read("zenity.input"), QuestionAsText(QuestionFromCp1251(longer)));
}

TEST_F(DialogBoxesWithStandIn, TheOutcomeIsShownOnlyWhenAMoveFailed) {
  DialogBoxes boxes(DialogTool::kZenity, folder_ / "zenity", err_);
  folder_.Write("zenity.code", "0");
  boxes.ReportOutcome({"Переименовано 2 из 2.", {}});
  // The script writes this file on every start, so its absence shows that the tool was not started
  // at all when nothing failed.
  EXPECT_FALSE(folder_.Exists("zenity.args"));

  const OutcomeMessage outcome{"Переименовано 1 из 2.", {kTrickyText + ": имя занято"}};
  boxes.ReportOutcome(outcome);
  EXPECT_EQ(RecordedArguments(), OutcomeSteps(DialogTool::kZenity, outcome).front().arguments);
  EXPECT_EQ(err_.str(), "");

  folder_.Write("zenity.code", "255");
  boxes.ReportOutcome(outcome);
  // With a failing tool the summary comes first and then one line for each failure, with its text
  // unchanged.
  EXPECT_EQ(err_.str(), "Переименовано 1 из 2.\n" + kTrickyText + ": имя занято\n");
}

}  // namespace
}  // namespace zuleko::platform
