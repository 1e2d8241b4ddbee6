// A box the system cannot show gives no answer: the run ends as after an
// unexpected error, and nothing has been moved or written by then.
#include <gtest/gtest.h>

#include "control/messages.h"
#include "control/run.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using testing::Cp;
using testing::FakeConversation;
using testing::FakeFileSystem;
using testing::Utf8;

// The arguments are in UTF-8 and go through Cp before the run, while the caption function already
// returns CP1251. The caption tells which box the command line leads to first, and so which one
// fails.
struct FailedBoxCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string (*caption)();  // of the box that fails, in CP1251
};

class FailedBoxTest : public ::testing::TestWithParam<FailedBoxCase> {};

TEST_P(FailedBoxTest, EndsTheRunAsAnUnexpectedErrorWithNothingMoved) {
  FakeFileSystem files;
  FakeConversation conversation;
  files.AddFile("C:\\Music\\vesna.mp3", "track");
  files.AddFile(Cp("C:\\Music\\Старые имена.txt"), "vesna.mp3=leto.mp3\r\n");
  // Matters only to the case that names this file: its failed read is what leads that run to a box
  // with the program's caption.
  files.FailReadsOf(Cp("C:\\Music\\Старые имена.txt"));
  files.AddFolder("C:\\Empty");
  // A Yes waits in the queue, so a run that took the failed box for an answered question would
  // rename vesna.mp3 and break the checks below.
  conversation.QueueAnswer(true);
  conversation.FailBoxes();

  std::vector<Argument> arguments;
  for (const std::string& argument : GetParam().arguments) arguments.push_back(Cp(argument));
  EXPECT_EQ(
      RunAndReport(arguments, zuleko::control::WindowsProgramConventions(), files, conversation),
      1);

  // The box is recorded although showing it failed. Exactly one means that the run stopped there;
  // help, for one, would otherwise go on to further boxes.
  ASSERT_EQ(conversation.boxes().size(), 1u);
  const std::string caption = GetParam().caption();
  EXPECT_EQ(Utf8(conversation.boxes()[0].caption), Utf8(caption));
  EXPECT_TRUE(files.renames().empty());
  EXPECT_TRUE(files.written_paths().empty());
  EXPECT_EQ(files.ContentOf("C:\\Music\\vesna.mp3"), "track");
  ASSERT_EQ(conversation.reported_errors().size(), 1u);
  const std::string& report = conversation.reported_errors()[0].text;
  // With position 0, rfind can match only at the start, so this checks a prefix.
  EXPECT_EQ(Utf8(report).rfind("Непредвиденная ошибка: ", 0), 0u) << Utf8(report);
  // Takes the text from the last blank line to the end. Without a blank line rfind gives npos and
  // substr throws, which fails the test as well.
  EXPECT_EQ(Utf8(report).substr(Utf8(report).rfind("\r\n\r\n")), "\r\n\r\nНичего не переименовано.")
      << Utf8(report);
  EXPECT_NE(report.find(caption), std::string::npos) << Utf8(report);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfBox, FailedBoxTest,
    ::testing::Values(FailedBoxCase{"Question", {"C:\\Music\\vesna.mp3"}, ConfirmCaption},
                      FailedBoxCase{"NothingToDo", {"C:\\Empty"}, ProgramCaption},
                      FailedBoxCase{"HelpUnderSilent", {"/silent", "/help"}, HelpCaption},
                      FailedBoxCase{
                          "UnreadableUndoFile", {"C:\\Music\\Старые имена.txt"}, ProgramCaption}),
    [](const ::testing::TestParamInfo<FailedBoxCase>& each) { return each.param.name; });

}  // namespace
}  // namespace zuleko::control
