// Two real runs at once: one waiting at its question holds its folder, so a
// second run there renames and writes nothing, while a run elsewhere goes on.
#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

TEST(ConcurrentRuns, ASecondRunInTheSameFolderEndsWithoutTouchingAnything) {
  TestFolder folder;
  folder.Write("music/vesna.mp3", "v");
  folder.Write("music/zima.mp3", "z");
  folder.Write("other/leto.mp3", "l");
  const std::string music = folder / "music";

  ChildProcess first({"/nocap", music}, folder.path());
  const std::string shown = first.ReadUntil("zima.mp3=");  // listed, now asking
  ASSERT_NE(shown.find("vesna.mp3="), std::string::npos) << shown;

  const ProcessResult second = RunZuleko({"/nocap", music}, folder.path(), "y\n");
  EXPECT_EQ(second.exit_code, 2);
  EXPECT_NE(second.err.find("В этой папке уже работает другой запуск"), std::string::npos)
      << second.err;
  EXPECT_EQ(folder.Names("music"), Sorted(Names{"vesna.mp3", "zima.mp3"}));

  const ProcessResult elsewhere = RunZuleko({"/s", "/nocap", folder / "other"}, folder.path());
  EXPECT_EQ(elsewhere.exit_code, 0) << elsewhere.err;
  EXPECT_EQ(folder.Names("other"), Sorted(Names{kUndoName, "лето.mp3"}));

  first.Answer("y\n");
  EXPECT_EQ(first.Wait(), 0);
  EXPECT_EQ(folder.Names("music"), Sorted(Names{kUndoName, "весна.mp3", "зима.mp3"}));

  // The first run's record is whole: giving it back restores every name.
  const ProcessResult undo = RunZuleko({"/s", "/nocap", music + "/" + kUndoName}, folder.path());
  EXPECT_EQ(undo.exit_code, 0) << undo.err;
  EXPECT_EQ(folder.Names("music"), Sorted(Names{"vesna.mp3", "zima.mp3"}));
  EXPECT_EQ(folder.Read("music/vesna.mp3"), "v");
}

}  // namespace
}  // namespace zuleko::testing
