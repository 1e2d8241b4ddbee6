// A box the system cannot show gives no answer: the run ends as after an
// unexpected error, and nothing has been moved or written by then.
#include <gtest/gtest.h>

#include "control/messages.h"
#include "control/run.h"
#include "tests/support/fake_platform.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using testing::Cp;
using testing::FakePlatform;
using testing::Utf8;

struct FailedBoxCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string (*caption)();  // of the box that fails, in CP1251
};

class FailedBoxTest : public ::testing::TestWithParam<FailedBoxCase> {};

TEST_P(FailedBoxTest, EndsTheRunAsAnUnexpectedErrorWithNothingMoved) {
  FakePlatform fake;
  fake.AddFile("C:\\Music\\vesna.mp3", "track");
  fake.AddFile(Cp("C:\\Music\\Старые имена.txt"), "vesna.mp3=leto.mp3\r\n");
  fake.FailReadsOf(Cp("C:\\Music\\Старые имена.txt"));
  fake.AddFolder("C:\\Empty");
  fake.QueueAnswer(true);
  fake.FailBoxes();

  std::vector<Argument> arguments;
  for (const std::string& argument : GetParam().arguments) arguments.push_back(Cp(argument));
  EXPECT_EQ(RunAndReport(arguments, fake), 1);

  ASSERT_EQ(fake.boxes().size(), 1u);
  const std::string caption = GetParam().caption();
  EXPECT_EQ(Utf8(fake.boxes()[0].caption), Utf8(caption));
  EXPECT_TRUE(fake.renames().empty());
  EXPECT_TRUE(fake.written_paths().empty());
  EXPECT_EQ(fake.ContentOf("C:\\Music\\vesna.mp3"), "track");
  ASSERT_EQ(fake.reported_errors().size(), 1u);
  const std::string& report = fake.reported_errors()[0].text;
  EXPECT_EQ(Utf8(report).rfind("Непредвиденная ошибка: ", 0), 0u) << Utf8(report);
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
