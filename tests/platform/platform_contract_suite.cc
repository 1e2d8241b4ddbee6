// The promises of the platform seam, checked in every world a program of
// tests brings (platform_contract.h).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/platform_contract.h"
#include "tests/support/test_support.h"

namespace zuleko::platform::contract {
namespace {

using testing::Cp;

// Each probe answers for its own kind only. An empty path is neither file nor folder here,
// although a listing or a lock takes the same empty string as the current folder.
TEST_P(PlatformContract, TellsFilesFromFolders) {
  world_->MakeFile("a.mp3", "");
  world_->MakeFolder("sub");
  EXPECT_TRUE(platform().FileExists(Path("a.mp3")));
  EXPECT_FALSE(platform().FolderExists(Path("a.mp3")));
  EXPECT_TRUE(platform().FolderExists(Path("sub")));
  EXPECT_FALSE(platform().FileExists(Path("sub")));
  EXPECT_FALSE(platform().FileExists(Path("missing")));
  EXPECT_FALSE(platform().FileExists(""));
  EXPECT_FALSE(platform().FolderExists(""));
}

// The order of a listing is the platform's own (sorted by name on POSIX, the
// file system's on Windows) and no part of the contract: compared as sets.
TEST_P(PlatformContract, ListsPlainFilesByName) {
  world_->MakeFile("b.mp3", "");
  world_->MakeFile(Cp("Ж.mp3"), "");
  world_->MakeFolder("sub");
  std::vector<std::string> names = platform().ListPlainFiles(Path(""));
  // Sorting by bytes removes the platform's own order: in CP1251 Ж is 0xC6 and so comes after b,
  // which is 0x62. The parentheses around the expected list keep the comma inside its braces from
  // splitting the macro's arguments.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"b.mp3", Cp("Ж.mp3")}));
}

TEST_P(PlatformContract, NeverListsHiddenEntries) {
  world_->MakeFile("a.mp3", "");
  const std::string hidden = world_->MakeHiddenFile("h.mp3");
  EXPECT_EQ(platform().ListPlainFiles(Path("")), std::vector<std::string>{"a.mp3"});
  EXPECT_TRUE(platform().FileExists(Path(hidden)));  // hidden from listings only
}

TEST_P(PlatformContract, NeverListsNamesThatCannotBeLines) {
  if (!world_->NamesMayHoldLineBreaks()) {
    GTEST_SKIP() << "no name here can hold CR or LF";
  }
  world_->MakeFile("a.mp3", "");
  world_->MakeFile("line\nbreak.mp3", "");
  world_->MakeFile("carriage\rreturn.mp3", "");
  EXPECT_EQ(platform().ListPlainFiles(Path("")), std::vector<std::string>{"a.mp3"});
}

TEST_P(PlatformContract, AnEmptyFolderIsTheCurrentOne) {
  world_->MakeFile("a.mp3", "");
  // From here bare names and the empty folder mean the play folder. The last check uses the full
  // path, which shows that the relative rename landed there.
  world_->EnterPlayFolder();
  EXPECT_EQ(platform().ListPlainFiles(""), std::vector<std::string>{"a.mp3"});
  EXPECT_TRUE(platform().FileExists("a.mp3"));
  EXPECT_EQ(platform().RenameNoReplace("a.mp3", "b.mp3"), RenameResult::kRenamed);
  EXPECT_TRUE(platform().FileExists(Path("b.mp3")));
}

TEST_P(PlatformContract, NeverReplacesWhatMayNotBeWritten) {
  world_->MakeReadOnlyFile("locked", "old");
  world_->MakeFile("a", "A");
  world_->MakeFolder("sub");
  EXPECT_THROW(platform().WriteWholeFile(Path("locked"), "new"), FileError);
  EXPECT_EQ(platform().ReadWholeFile(Path("locked")), "old");
  // A taken name refuses the rename whether a read-only file or a folder stands there, and the
  // source must stay in place with its content.
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path("locked")), RenameResult::kTargetExists);
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path("sub")), RenameResult::kTargetExists);
  EXPECT_EQ(platform().ReadWholeFile(Path("locked")), "old");
  EXPECT_TRUE(platform().FolderExists(Path("sub")));
  EXPECT_EQ(platform().ReadWholeFile(Path("a")), "A");
}

TEST_P(PlatformContract, RemovesFilesOnly) {
  world_->MakeFile("a", "A");
  world_->MakeFolder("sub");
  EXPECT_TRUE(platform().RemoveFile(Path("a")));
  EXPECT_FALSE(platform().FileExists(Path("a")));
  // A second removal finds nothing and says so with false, and a folder gives the same answer;
  // neither throws.
  EXPECT_FALSE(platform().RemoveFile(Path("a")));
  EXPECT_FALSE(platform().RemoveFile(Path("sub")));
  EXPECT_TRUE(platform().FolderExists(Path("sub")));
}

TEST_P(PlatformContract, RenamesWithoutEverReplacing) {
  world_->MakeFile("a", "A");
  world_->MakeFile("b", "B");
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path("b")), RenameResult::kTargetExists);
  EXPECT_EQ(platform().ReadWholeFile(Path("b")), "B");
  // The target is the Cyrillic а, which looks like the Latin a but is another byte in CP1251, 0xE0
  // against 0x61, so this is a real move. It frees the Latin name, and the kSourceMissing check
  // below relies on that.
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path(Cp("а"))), RenameResult::kRenamed);
  EXPECT_EQ(platform().ReadWholeFile(Path(Cp("а"))), "A");
  EXPECT_FALSE(platform().FileExists(Path("a")));
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path("c")), RenameResult::kSourceMissing);
  // Here the source exists and the target's folder does not, so the answer is kFailed and not
  // kSourceMissing, and b stays in place.
  EXPECT_EQ(platform().RenameNoReplace(Path("b"),
                                       Path("missing") + platform().Syntax().Separator() + "c"),
            RenameResult::kFailed);
  EXPECT_TRUE(platform().FileExists(Path("b")));
}

TEST_P(PlatformContract, MakesLetterCaseOnlyRenames) {
  world_->MakeFile("vesna.mp3", "v");
  // Where a file system ignores case, the new name already finds the source itself, so a bare test
  // for a taken target would refuse this rename. The listing then shows the stored spelling, which
  // FileExists could not tell apart there.
  EXPECT_EQ(platform().RenameNoReplace(Path("vesna.mp3"), Path("Vesna.mp3")),
            RenameResult::kRenamed);
  EXPECT_EQ(platform().ListPlainFiles(Path("")), std::vector<std::string>{"Vesna.mp3"});
}

TEST_P(PlatformContract, WritesAndReadsWholeFilesByteForByte) {
  std::string bytes;
  // All 256 byte values, with NUL, CR and LF among them, so a translation of line ends or a stop
  // at the first zero would show.
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  platform().WriteWholeFile(Path("f"), bytes);
  EXPECT_EQ(platform().ReadWholeFile(Path("f")), bytes);
  // Five bytes over 256: the rest of the longer content must go. An empty file then reads as an
  // empty string and raises no error.
  platform().WriteWholeFile(Path("f"), "short");
  EXPECT_EQ(platform().ReadWholeFile(Path("f")), "short");
  platform().WriteWholeFile(Path("f"), "");
  EXPECT_EQ(platform().ReadWholeFile(Path("f")), "");
}

TEST_P(PlatformContract, FileErrorsAreRaised) {
  world_->MakeFolder("sub");
  EXPECT_THROW(platform().ReadWholeFile(Path("missing")), FileError);
  EXPECT_THROW(platform().ReadWholeFile(Path("sub")), FileError);
  EXPECT_THROW(platform().WriteWholeFile(Path("sub"), "x"), FileError);
  EXPECT_THROW(platform().WriteWholeFile(Path("none") + platform().Syntax().Separator() + "f", "x"),
               FileError);
}

TEST_P(PlatformContract, AFolderLockRefusesASecondTakerUntilItGoes) {
  world_->MakeFolder("music");
  world_->MakeFolder("other");
  const char separator = platform().Syntax().Separator();
  std::unique_ptr<FolderLock> first = platform().TryLockFolder(Path("music"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(platform().TryLockFolder(Path("music")), nullptr);
  EXPECT_EQ(platform().TryLockFolder(Path("music") + separator), nullptr) << "another spelling";
  // The path goes through other, so that folder has to exist for the .. to be resolved on POSIX.
  EXPECT_EQ(platform().TryLockFolder(Path("other") + separator + ".." + separator + "music"),
            nullptr)
      << "another spelling";
  // This lock is a temporary, gone at the end of the statement; only first stays held.
  EXPECT_NE(platform().TryLockFolder(Path("other")), nullptr) << "another folder";
  EXPECT_NE(platform().TryLockFolder(Path("")), nullptr) << "the folder above";
  first.reset();
  EXPECT_NE(platform().TryLockFolder(Path("music")), nullptr);
}

TEST_P(PlatformContract, TheEmptyFolderLocksTheCurrentFolder) {
  const std::optional<std::string> current = platform().CurrentFolder();
  ASSERT_TRUE(current);
  const std::unique_ptr<FolderLock> lock = platform().TryLockFolder(*current);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(platform().TryLockFolder(""), nullptr);
}

TEST_P(PlatformContract, AFolderThatCannotBeLockedLetsEveryRunGoOn) {
  // Null means that another holder has the folder. One that cannot be locked therefore gives a
  // non-null object, and gives it again while the first is alive.
  const std::unique_ptr<FolderLock> first = platform().TryLockFolder(Path("missing"));
  EXPECT_NE(first, nullptr);
  EXPECT_NE(platform().TryLockFolder(Path("missing")), nullptr);
}

TEST_P(PlatformContract, HasTheHelpTexts) {
  EXPECT_EQ(platform().LoadHelpText(65287).size(), 416u);
  EXPECT_EQ(platform().LoadHelpText(65288).size(), 701u);
  EXPECT_FALSE(platform().LoadHelpText(65289).empty());
  EXPECT_EQ(platform().LoadHelpText(1), "");
}

}  // namespace
}  // namespace zuleko::platform::contract
