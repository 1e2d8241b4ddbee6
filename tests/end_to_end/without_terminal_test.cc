// The built program with no terminal and no graphical display: started by a
// file manager without a dialog tool nobody can answer, so nothing is
// renamed and the boxes are kept on standard error; a script that pipes its
// answer in is answered as on a terminal.
#include <gtest/gtest.h>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

TEST(WithoutTerminal, WithNothingOnStandardInputAQuestionIsAnsweredNo) {
  TestFolder folder;
  folder.Write("vesna.mp3");
  const ProcessResult result = RunZulekoWithoutTerminal({folder / "vesna.mp3"}, folder.path());
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"vesna.mp3"});
  EXPECT_EQ(result.out, "Ничего не переименовано.\n");
  EXPECT_EQ(result.err,
            "Переименовать?\n" + (folder / "vesna.mp3") + "=" + (folder / "Весна.Mp3") + "\n");
}

TEST(WithoutTerminal, AnAnswerPipedInIsHeard) {
  TestFolder folder;
  folder.Write("vesna-zima.mp3");
  ProcessResult result =
      RunZulekoWithInputFromFile({"/nocap", folder / "vesna-zima.mp3"}, folder.path(), "n\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"vesna-zima.mp3"});
  result = RunZulekoWithInputFromFile({"/nocap", folder / "vesna-zima.mp3"}, folder.path(), "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Старые имена.txt", "весна-зима.mp3"}));
}

TEST(WithoutTerminal, SilentRunsStillRename) {
  TestFolder folder;
  folder.Write("vesna.mp3");
  const ProcessResult result = RunZulekoWithoutTerminal({"/s", folder.path()}, folder.path());
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Весна.Mp3", "Старые имена.txt"}));
}

}  // namespace
}  // namespace zuleko::testing
