// Boxes as desktop dialogs: which presenter a run gets, the command lines
// the dialog tools are given, and a real child process standing in for the
// tool, so that every byte of a text is seen to arrive as it was sent.
#include "platform/posix/dialog_boxes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "platform/posix/box_presenter_choice.h"
#include "platform/posix/terminal_boxes.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::TestFolder;

// Texts that a shell or an option parser would take for something else.
const std::string kTrickyText =
    "--help\n$(touch pwned) `touch pwned`; rm -rf ~ \"'\\n <b>bold</b> &amp;\n  two  blanks";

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
  const bool found = FindDialogTool(":.:./").has_value();
  std::filesystem::current_path(previous);
  EXPECT_FALSE(found);
}

struct ChoiceCase {
  const char* name;
  bool any_terminal;
  bool graphical_display;
  bool tool_on_path;
  bool input_piped;
  const char* expected;  // terminal, dialog or error stream
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class BoxPresenterChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(BoxPresenterChoice, FollowsTheTerminalTheDisplayAndTheTool) {
  const ChoiceCase& c = GetParam();
  TestFolder folder;
  MakeExecutable(folder, "zenity", "");
  std::istringstream in;
  std::ostringstream out;
  const StartSurroundings surroundings{c.any_terminal, c.graphical_display,
                                       c.tool_on_path ? folder.path() : "/nonexistent",
                                       c.input_piped};
  const std::unique_ptr<BoxPresenter> boxes = ChooseBoxPresenter(surroundings, in, out, out);
  const BoxPresenter* presenter = boxes.get();
  const std::string kind = dynamic_cast<const TerminalBoxes*>(presenter)      ? "terminal"
                           : dynamic_cast<const DialogBoxes*>(presenter)      ? "dialog"
                           : dynamic_cast<const ErrorStreamBoxes*>(presenter) ? "error stream"
                                                                              : "unknown";
  EXPECT_EQ(kind, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxPresenterChoice,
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
  EXPECT_FALSE(boxes.Show({"Переименовать?", "a=b\nc=d", BoxKind::kQuestion}));
  EXPECT_FALSE(boxes.Show({"ZuLeKo v0.2", "Нечего переименовывать!", BoxKind::kWarning}));
  EXPECT_EQ(err.str(), "Переименовать?\na=b\nc=d\nZuLeKo v0.2\nНечего переименовывать!\n");
}

TEST(DialogSteps, ZenityAsksInAScrollingPlainTextWindowWithRussianButtons) {
  const std::vector<DialogStep> steps =
      DialogSteps(DialogTool::kZenity, {"Переименовать?", kTrickyText, BoxKind::kQuestion});
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].arguments,
            (std::vector<std::string>{"--text-info", "--title=Переименовать?",
                                      "--window-icon=question", "--ok-label=Да",
                                      "--cancel-label=Нет", "--width=800", "--height=500"}));
  EXPECT_EQ(steps[0].input, kTrickyText);
}

TEST(DialogSteps, ZenityShowsOtherBoxesWithTheirIconAndWithoutMarkup) {
  for (const auto& [kind, option] :
       {std::pair{BoxKind::kInformation, "--info"}, std::pair{BoxKind::kWarning, "--warning"},
        std::pair{BoxKind::kError, "--error"}}) {
    const std::vector<DialogStep> steps =
        DialogSteps(DialogTool::kZenity, {"ZuLeKo v0.2", kTrickyText, kind});
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].arguments,
              (std::vector<std::string>{option, "--title=ZuLeKo v0.2", "--no-markup",
                                        "--text=" + kTrickyText}));
    EXPECT_FALSE(steps[0].input.has_value());
  }
}

TEST(DialogSteps, KdialogAsksWithEscapedTextAndShowsALongListFirst) {
  std::vector<DialogStep> steps =
      DialogSteps(DialogTool::kKdialog, {"Переименовать?", "a<b>=c&d", BoxKind::kQuestion});
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].arguments,
            (std::vector<std::string>{"--title=Переименовать?", "--yes-label=Да", "--no-label=Нет",
                                      "--yesno=<qt>a&lt;b&gt;=c&amp;d</qt>"}));

  const std::string long_list(200000, 'x');
  steps = DialogSteps(DialogTool::kKdialog, {"Переименовать?", long_list, BoxKind::kQuestion});
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].arguments.back(), "--textbox=/dev/stdin");
  EXPECT_EQ(steps[0].input, long_list);
  EXPECT_EQ(steps[1].arguments.back(), "--yesno=<qt>Переименовать?</qt>");
}

TEST(PlainTextAsRichText, ShowsEveryCharacterAsItself) {
  EXPECT_EQ(PlainTextAsRichText(""), "<qt></qt>");
  EXPECT_EQ(PlainTextAsRichText("<b>\"x\"</b> & y"),
            "<qt>&lt;b&gt;&quot;x&quot;&lt;/b&gt; &amp; y</qt>");
  EXPECT_EQ(PlainTextAsRichText("a  b\nc d"), "<qt>a&nbsp;&nbsp;b<br>c d</qt>");
}

// A stand-in for the dialog tool: records its arguments (one per line, NUL
// separated) and its standard input, and ends with the code it is told to.
class DialogBoxesWithStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeExecutable(folder_, "zenity",
                   "#!/bin/sh\n"
                   "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args\"\n"
                   "cat > \"$0.input\"\n"
                   "exit $(cat \"$0.code\")\n");
  }
  bool Show(const BoxMessage& message, int exit_code) {
    folder_.Write("zenity.code", std::to_string(exit_code));
    DialogBoxes boxes(DialogTool::kZenity, folder_ / "zenity", err_);
    return boxes.Show(message);
  }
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

TEST_F(DialogBoxesWithStandIn, TheToolGetsEveryByteAndItsAnswerCounts) {
  const BoxMessage question{"Переименовать?", kTrickyText, BoxKind::kQuestion};
  EXPECT_TRUE(Show(question, 0));
  EXPECT_EQ(folder_.Read("zenity.input"), kTrickyText);
  EXPECT_EQ(RecordedArguments(), DialogSteps(DialogTool::kZenity, question)[0].arguments);
  EXPECT_FALSE(Show(question, 1));

  const BoxMessage warning{"ZuLeKo v0.2", kTrickyText, BoxKind::kWarning};
  EXPECT_FALSE(Show(warning, 0));  // only a question is ever answered Yes
  EXPECT_EQ(RecordedArguments().back(), "--text=" + kTrickyText);
  EXPECT_EQ(folder_.Read("zenity.input"), "");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(DialogBoxesWithStandIn, AFailingOrMissingToolLeavesTheBoxOnStandardErrorAndAnswersNo) {
  EXPECT_FALSE(Show({"Переименовать?", "a=b", BoxKind::kQuestion}, 255));
  EXPECT_EQ(err_.str(), "Переименовать?\na=b\n");

  std::ostringstream err;
  DialogBoxes missing(DialogTool::kZenity, folder_ / "nowhere/zenity", err);
  EXPECT_FALSE(missing.Show({"Переименовать?", "a=b", BoxKind::kQuestion}));
  EXPECT_EQ(err.str(), "Переименовать?\na=b\n");
}

}  // namespace
}  // namespace zuleko::platform
