// Runs where /proc is missing, as in some containers and chroots: the undo
// file is still saved whole, every move is made and can be undone, and the
// program's own path is unknown rather than wrong. Each case runs in a mount
// namespace of its own with an empty file system over /proc; where the
// machine does not allow that (no root, no unshare), it skips with the reason.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix/files/posix_file_system.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

// The shell words that run the rest of the command line without /proc;
// unshare makes the new namespace's mounts private, so the empty /proc stays
// inside it.
const std::vector<std::string> kWithoutProc = {"unshare",
                                               "-m",
                                               "--propagation",
                                               "private",
                                               "sh",
                                               "-c",
                                               "mount -t tmpfs none /proc && exec \"$0\" \"$@\""};

ProcessResult RunWithoutProc(std::vector<std::string> command, const std::string& folder) {
  command.insert(command.begin(), kWithoutProc.begin(), kWithoutProc.end());
  return RunCommand(command, folder);
}

// The exit code the program ends with after a run that worked. Under the
// address sanitizer its leak checker, which needs /proc, fails when the run is
// over and ends the program with 1; it reads its options from /proc too, so
// it cannot be told to stay away. What the run did is checked all the same.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kExitCodeOfAGoodRun = 1;
#else
constexpr int kExitCodeOfAGoodRun = 0;
#endif

// Why /proc cannot be hidden here; empty when it can.
std::string WhyProcCannotBeHidden(const TestFolder& folder) {
  const ProcessResult probe = RunWithoutProc({"test", "!", "-e", "/proc/self"}, folder.path());
  if (probe.exit_code == 0) return "";
  return "no mount namespace with an empty /proc here: " + probe.err;
}

Names HiddenNames(const TestFolder& folder) {
  Names hidden;
  for (const std::string& name : folder.Names()) {
    if (name[0] == '.') hidden.push_back(name);
  }
  return hidden;
}

TEST(WithoutProc, TheProgramRenamesAndItsUndoFileRestoresEveryName) {
  TestFolder folder;
  if (const std::string why = WhyProcCannotBeHidden(folder); !why.empty()) GTEST_SKIP() << why;
  folder.Write("vesna-zima.mp3", "1");
  folder.Write("noch'.mp3", "2");

  ProcessResult result = RunWithoutProc({ZulekoBinary(), "/s", "/nc"}, folder.path());
  ASSERT_EQ(result.exit_code, kExitCodeOfAGoodRun) << result.out << result.err;
  EXPECT_EQ(folder.Names(), Sorted(Names{kUndoName, "весна-зима.mp3", "ночь.mp3"}));
  EXPECT_EQ(folder.Read(kUndoName), Cp("vesna-zima.mp3=весна-зима.mp3\r\nnoch'.mp3=ночь.mp3\r\n"));
  EXPECT_EQ(HiddenNames(folder), Names{}) << "a temporary file was left behind";

  // The undo run takes out of the record what it carried out: all of it,
  // so the undo file goes.
  result = RunWithoutProc({ZulekoBinary(), "/s", "/nc", kUndoName}, folder.path());
  ASSERT_EQ(result.exit_code, kExitCodeOfAGoodRun) << result.out << result.err;
  EXPECT_EQ(folder.Names(), Sorted(Names{"noch'.mp3", "vesna-zima.mp3"}));
  EXPECT_EQ(folder.Read("vesna-zima.mp3"), "1");
  EXPECT_EQ(HiddenNames(folder), Names{}) << "a temporary file was left behind";
}

// What a forked child found, as its exit code.
enum ChildOutcome : int {
  kAllAsPromised = 0,
  kCannotHideProc = 10,
  kOwnPathKnown,
  kWriteFailed,
  kWrongContent,
};

ChildOutcome SaveAndAskOwnPathWithoutProc(const std::string& folder) {
  // Private first, so that the empty /proc cannot spread to the rest of the
  // system through shared mounts.
  if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", "none", MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
    return kCannotHideProc;
  }
  platform::PosixFileSystem files;
  if (files.OwnPath()) return kOwnPathKnown;
  const std::string path = *text::Utf8ToCp1251(folder + "/f");
  try {
    files.WriteWholeFile(path, "first");
    files.WriteWholeFile(path, "second");
    if (files.ReadWholeFile(path) != "second") return kWrongContent;
  } catch (const platform::FileError&) {
    return kWriteFailed;
  }
  return kAllAsPromised;
}

TEST(WithoutProc, ThePlatformSavesWholeFilesAndKnowsNoOwnPath) {
  TestFolder folder;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves at once, past every exit handler of the test program.
  if (child == 0) _exit(SaveAndAskOwnPathWithoutProc(folder.path()));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  const int outcome = WEXITSTATUS(status);
  if (outcome == kCannotHideProc) GTEST_SKIP() << "no mount namespace with an empty /proc here";
  EXPECT_NE(outcome, kOwnPathKnown) << "an own path was given without /proc";
  EXPECT_NE(outcome, kWriteFailed);
  EXPECT_NE(outcome, kWrongContent);
  EXPECT_EQ(folder.Names(), Names{"f"});
}

}  // namespace
}  // namespace zuleko::testing
