// The promises of the file-system seam, checked in every world a program of
// tests brings (file_system_contract.h).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/file_system_contract.h"
#include "tests/support/test_support.h"

namespace zuleko::platform::contract {
namespace {

using testing::Cp;
using testing::Strings;

// Holds each file system to the same promises: listing, opening, moving without replacing,
// identity, locking, and whole-file reading and writing. A test arranges entries through world_,
// acts through files() or a Folder opened from it, and then reads contents or listings back, since
// a returned result alone would not prove that nothing was overwritten. Names that differ only by
// a Latin or Cyrillic lookalike letter, or only by letter case, are used on purpose, as they are
// the renames most easily mistaken for no change. Names and paths are CP1251 throughout, and Cp()
// converts the literals.
TEST_P(FileSystemContract, TellsFilesFromFolders) {
  world_->MakeFile("a.mp3", "");
  world_->MakeFolder("sub");
  EXPECT_TRUE(files().FileExists(Path("a.mp3")));
  EXPECT_FALSE(files().FolderExists(Path("a.mp3")));
  EXPECT_TRUE(files().FolderExists(Path("sub")));
  EXPECT_FALSE(files().FileExists(Path("sub")));
  EXPECT_FALSE(files().FileExists(Path("missing")));
  // The empty path is neither a file nor a folder to these two questions, although OpenFolder and
  // TryLockFolder take it as the current folder.
  EXPECT_FALSE(files().FileExists(""));
  EXPECT_FALSE(files().FolderExists(""));
}

// The order of a listing is the platform's own (sorted by name on POSIX, the
// file system's on Windows) and no part of the contract: compared as sets.
TEST_P(FileSystemContract, ListsPlainFilesByName) {
  world_->MakeFile("b.mp3", "");
  world_->MakeFile(Cp("Ж.mp3"), "");
  world_->MakeFolder("sub");
  std::vector<std::string> names = Listed(Path(""));
  // std::string compares bytes as unsigned, so Latin names sort before the Cyrillic ones of
  // CP1251; the expected lists here and below are written in that order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"b.mp3", Cp("Ж.mp3")}));
}

TEST_P(FileSystemContract, NeverListsHiddenEntries) {
  world_->MakeFile("a.mp3", "");
  // The name may come back changed, so the later check uses what was returned and not "h.mp3".
  const std::string hidden = world_->MakeHiddenFile("h.mp3");
  EXPECT_EQ(Listed(Path("")), std::vector<std::string>{"a.mp3"});
  EXPECT_TRUE(files().FileExists(Path(hidden)));  // hidden from listings only
}

TEST_P(FileSystemContract, NeverListsNamesThatCannotBeLines) {
  if (!world_->NamesMayHoldLineBreaks()) {
    GTEST_SKIP() << "no name here can hold CR or LF";
  }
  // An ordinary file stands beside the two odd ones to show that they are left out one by one and
  // do not make the listing fail.
  world_->MakeFile("a.mp3", "");
  world_->MakeFile("line\nbreak.mp3", "");
  world_->MakeFile("carriage\rreturn.mp3", "");
  EXPECT_EQ(Listed(Path("")), std::vector<std::string>{"a.mp3"});
}

TEST_P(FileSystemContract, OnlyAFolderOpens) {
  world_->MakeFile("a.mp3", "");
  EXPECT_NE(files().OpenFolder(Path("")), nullptr);
  // Failure to open is a null pointer, not an exception; the reason is asked for separately,
  // through FolderProblemOf.
  EXPECT_EQ(files().OpenFolder(Path("a.mp3")), nullptr);
  EXPECT_EQ(files().OpenFolder(Path("missing")), nullptr);
}

TEST_P(FileSystemContract, AFolderThatDoesNotOpenSaysWhy) {
  world_->MakeFile("a.mp3", "");
  EXPECT_EQ(files().FolderProblemOf(Path("a.mp3")), FolderProblem::kNotAFolder);
  EXPECT_EQ(files().FolderProblemOf(Path("missing")), FolderProblem::kMissing);
}

TEST_P(FileSystemContract, AnOpenFolderMovesByNameWithoutEverReplacing) {
  world_->MakeFile("a", "A");
  world_->MakeFile("b", "B");
  world_->MakeFolder("sub");
  const std::unique_ptr<Folder> folder = files().OpenFolder(Path(""));
  ASSERT_NE(folder, nullptr);
  // Both a file and a folder block the target name, and the content of "b" is read back to show
  // that it survived.
  EXPECT_EQ(folder->MoveNoReplace("a", "b"), RenameResult::kTargetExists);
  EXPECT_EQ(folder->MoveNoReplace("a", "sub"), RenameResult::kTargetExists);
  EXPECT_EQ(files().ReadWholeFile(Path("b")), "B");
  // The target is the Cyrillic letter that looks like the Latin "a", a different byte in CP1251,
  // so this is a real rename and the Latin name is gone for the next call.
  EXPECT_EQ(folder->MoveNoReplace("a", Cp("а")), RenameResult::kRenamed);
  EXPECT_EQ(files().ReadWholeFile(Path(Cp("а"))), "A");
  EXPECT_EQ(folder->MoveNoReplace("a", "c"), RenameResult::kSourceMissing);
  // A name with a separator would reach out of the folder.
  const std::string into_sub = std::string("sub") + files().Syntax().Separator() + "b";
  // A separator is refused in the source as well as in the target, and as kFailed, so that it
  // cannot be taken for a name that is merely in use or absent.
  EXPECT_EQ(folder->MoveNoReplace("b", into_sub), RenameResult::kFailed);
  EXPECT_EQ(folder->MoveNoReplace(into_sub, "c"), RenameResult::kFailed);
  EXPECT_TRUE(files().FileExists(Path("b")));
  // Where letter case is ignored, "B" already exists, as the source itself. That must not count as
  // a taken target.
  EXPECT_EQ(folder->MoveNoReplace("b", "B"), RenameResult::kRenamed);  // letter case alone
  EXPECT_EQ(folder->ListPlainFiles().size(), 2u);
  std::vector<std::string> names = Strings(folder->ListPlainFiles());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"B", Cp("а")}));
}

TEST_P(FileSystemContract, ListsTheSubfoldersAWalkMayEnter) {
  world_->MakeFile("a.mp3", "");
  world_->MakeFolder("b");
  world_->MakeFolder(Cp("Альбом"));
  world_->MakeHiddenFolder("h");
  // Remembered because not every world can make links; the checks on "link" below run only if
  // there is one.
  const bool linked = world_->MakeFolderLink("link", "b");
  const std::unique_ptr<Folder> folder = files().OpenFolder(Path(""));
  ASSERT_NE(folder, nullptr);
  const FolderListing listing = folder->List(true);
  std::vector<std::string> subfolders = Strings(listing.subfolders);
  std::sort(subfolders.begin(), subfolders.end());
  // Neither the hidden folder nor the link appears, and the next line shows that they are not
  // counted as unnamable either: leaving them out is intended and not a problem to report.
  EXPECT_EQ(subfolders, (std::vector<std::string>{"b", Cp("Альбом")}));
  EXPECT_EQ(listing.unnamable_subfolders, 0u);
  EXPECT_FALSE(listing.problem);
  EXPECT_EQ(Strings(listing.files), std::vector<std::string>{"a.mp3"});
  EXPECT_TRUE(folder->List(false).subfolders.empty()) << "only when asked";
  EXPECT_EQ(folder->OpenSubfolder("a.mp3"), nullptr);
  // OpenSubfolder gives only null, while TryOpenSubfolder also says why: a file is kNotAFolder, an
  // absent name kMissing, and a link counts as kNotAFolder even though it leads to a folder.
  EXPECT_EQ(folder->TryOpenSubfolder("a.mp3").problem, FolderProblem::kNotAFolder);
  EXPECT_EQ(folder->OpenSubfolder("missing"), nullptr);
  EXPECT_EQ(folder->TryOpenSubfolder("missing").problem, FolderProblem::kMissing);
  if (linked) {
    EXPECT_EQ(folder->OpenSubfolder("link"), nullptr) << "a link is never followed";
    EXPECT_EQ(folder->TryOpenSubfolder("link").problem, FolderProblem::kNotAFolder);
  }
  EXPECT_FALSE(folder->HoldsInstalledPrograms());
}

TEST_P(FileSystemContract, ASubfolderOpensRelativeToItsFolder) {
  world_->MakeFolder("b");
  world_->MakeFolder(std::string("b") + files().Syntax().Separator() + "c");
  world_->MakeFile(std::string("b") + files().Syntax().Separator() + "c" +
                       files().Syntax().Separator() + "x.mp3",
                   "X");
  // Each folder is opened from the one before, by a bare name and not by a path, and the rename in
  // the innermost one shows that such a folder can be worked in as fully as one opened by path.
  const std::unique_ptr<Folder> top = files().OpenFolder(Path(""));
  ASSERT_NE(top, nullptr);
  const std::unique_ptr<Folder> b = top->OpenSubfolder("b");
  ASSERT_NE(b, nullptr);
  const std::unique_ptr<Folder> c = b->OpenSubfolder("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Strings(c->ListPlainFiles()), std::vector<std::string>{"x.mp3"});
  EXPECT_EQ(c->MoveNoReplace("x.mp3", Cp("х.mp3")), RenameResult::kRenamed);
  EXPECT_EQ(Strings(c->ListPlainFiles()), std::vector<std::string>{Cp("х.mp3")});
}

// A folder is known by who it is, not by the path that named it: every
// spelling gives one identity, another folder another, and a folder held
// open keeps its own however its name moves.
TEST_P(FileSystemContract, AFolderIsKnownByItsIdentity) {
  // A string and not a char, because adding a char to a literal such as "a" would move a pointer
  // instead of joining text.
  const std::string sep(1, files().Syntax().Separator());
  world_->MakeFolder("a");
  world_->MakeFolder("b");
  world_->MakeFolder("a" + sep + "c");
  const std::optional<FolderIdentity> a = files().IdentityOf(Path("a"));
  ASSERT_TRUE(a);
  EXPECT_EQ(files().IdentityOf(Path("a") + sep), a);
  // Goes down into "c" and back up, so the path has to be resolved; comparing spellings would not
  // find the same folder.
  EXPECT_EQ(files().IdentityOf(Path("a") + sep + "c" + sep + ".."), a);
  EXPECT_NE(files().IdentityOf(Path("b")), a);
  EXPECT_FALSE(files().IdentityOf(Path("missing")));
  const std::unique_ptr<Folder> top = files().OpenFolder(Path(""));
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Identity(), files().IdentityOf(Path("")));
  EXPECT_FALSE(top->IsMountRoot());
  const std::unique_ptr<Folder> held = top->OpenSubfolder("a");
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Identity(), *a);
  EXPECT_FALSE(held->IsMountRoot());
  // Moved away and another folder made under its name: the one held is
  // still the one opened, and what is reached through it lies in it (or, on
  // a system that moves by path, nothing is reached): never the other's.
  ASSERT_EQ(top->MoveNoReplace("a", "moved"), RenameResult::kRenamed);
  // A decoy with the same name and the same subfolder, plus a file that the held folder never had.
  // Anything that looks the path up again would land here.
  world_->MakeFolder("a");
  world_->MakeFolder("a" + sep + "c");
  world_->MakeFile("a" + sep + "x.mp3", "X");
  EXPECT_EQ(held->Identity(), *a);
  EXPECT_NE(files().IdentityOf(Path("a")), a);
  // Opening may fail, but if it succeeds, the result has to be the "c" that moved along and not
  // the one in the decoy.
  if (const std::unique_ptr<Folder> c = held->OpenSubfolder("c")) {
    EXPECT_EQ(c->Identity(), files().IdentityOf(Path("moved") + sep + "c"));
  }
  // "x.mp3" exists only in the decoy. A successful move, or a listing that is not empty, would
  // mean that the held folder had turned into the new one.
  EXPECT_NE(held->MoveNoReplace("x.mp3", "y.mp3"), RenameResult::kRenamed);
  EXPECT_TRUE(held->ListPlainFiles().empty());
  EXPECT_EQ(files().ReadWholeFile(Path("a" + sep + "x.mp3")), "X");
}

// What a killed move leaves between claiming a name and taking it is
// removed; nothing that holds anything is.
TEST_P(FileSystemContract, AClaimLeftoverIsRemovedAndNothingElse) {
  const std::string sep(1, files().Syntax().Separator());
  world_->MakeFolder("Alisa");
  world_->MakeFile("Alisa" + sep + "a.mp3", "A");
  world_->MakeFolder(Cp("Алиса"));  // the empty claim
  world_->MakeFolder("full");
  world_->MakeFile("full" + sep + "b.mp3", "B");
  world_->MakeFile("vesna.mp3", "V");
  world_->MakeFile(Cp("Весна.mp3"), "");  // the empty claim of a file
  world_->MakeFile("zima.mp3", "Z");
  world_->MakeFile(Cp("Зима.mp3"), "another");
  const std::unique_ptr<Folder> top = files().OpenFolder(Path(""));
  ASSERT_NE(top, nullptr);
  // The first argument is the suspected leftover and the second the name that was being moved.
  // Removal needs an empty leftover, a source that still exists, and both of the same kind; the
  // four refusals break one of these conditions each.
  EXPECT_FALSE(top->RemoveClaimLeftover("full", "Alisa")) << "a folder that holds files";
  EXPECT_FALSE(top->RemoveClaimLeftover(Cp("Зима.mp3"), "zima.mp3")) << "a file with content";
  EXPECT_FALSE(top->RemoveClaimLeftover(Cp("Весна.mp3"), "Alisa")) << "not of one kind";
  // If the source is gone, the empty file may be all that is left of it, so it stays.
  EXPECT_FALSE(top->RemoveClaimLeftover(Cp("Весна.mp3"), "missing"));
  EXPECT_TRUE(top->RemoveClaimLeftover(Cp("Алиса"), "Alisa"));
  // This also confirms the refusals above: had one of them removed the file, there would be
  // nothing left to remove here.
  EXPECT_TRUE(top->RemoveClaimLeftover(Cp("Весна.mp3"), "vesna.mp3"));
  EXPECT_FALSE(files().FolderExists(Path(Cp("Алиса"))));
  EXPECT_FALSE(files().FileExists(Path(Cp("Весна.mp3"))));
  EXPECT_EQ(files().ReadWholeFile(Path("Alisa" + sep + "a.mp3")), "A");
  EXPECT_EQ(files().ReadWholeFile(Path("full" + sep + "b.mp3")), "B");
  EXPECT_EQ(files().ReadWholeFile(Path(Cp("Зима.mp3"))), "another");
}

TEST_P(FileSystemContract, MovesFoldersWithoutEverReplacing) {
  const std::string sep(1, files().Syntax().Separator());
  world_->MakeFolder("a");
  world_->MakeFile("a" + sep + "in.mp3", "IN");
  world_->MakeFolder("empty");
  world_->MakeFile("f", "F");
  const std::unique_ptr<Folder> top = files().OpenFolder(Path(""));
  ASSERT_NE(top, nullptr);
  // The plain POSIX rename() does replace an empty folder with another folder, so an
  // implementation cannot rely on it alone to keep this promise.
  EXPECT_EQ(top->MoveNoReplace("a", "empty"), RenameResult::kTargetExists)
      << "not even an empty folder is replaced";
  EXPECT_EQ(top->MoveNoReplace("a", "f"), RenameResult::kTargetExists);
  EXPECT_EQ(files().ReadWholeFile(Path("f")), "F");
  EXPECT_EQ(top->MoveNoReplace("a", Cp("а")), RenameResult::kRenamed);
  // The folder has to arrive with its content; the old name is then checked to be free.
  EXPECT_EQ(files().ReadWholeFile(Path(Cp("а") + sep + "in.mp3")), "IN");
  EXPECT_FALSE(files().FolderExists(Path("a")));
  EXPECT_EQ(top->MoveNoReplace("empty", "Empty"), RenameResult::kRenamed);  // letter case alone
  std::vector<std::string> subfolders = Strings(top->List(true).subfolders);
  std::sort(subfolders.begin(), subfolders.end());
  // "f" is a file and so is absent from the subfolders. The listing also shows the capital letter,
  // which a check for existence could miss where case is ignored.
  EXPECT_EQ(subfolders, (std::vector<std::string>{"Empty", Cp("а")}));
}

TEST_P(FileSystemContract, AnEmptyFolderIsTheCurrentOne) {
  world_->MakeFile("a.mp3", "");
  // Bare names below are resolved from the current folder, so the world has to enter the play
  // folder first.
  world_->EnterPlayFolder();
  EXPECT_EQ(Listed(""), std::vector<std::string>{"a.mp3"});
  const std::unique_ptr<Folder> current = files().OpenFolder("");
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->MoveNoReplace("a.mp3", "c.mp3"), RenameResult::kRenamed);
  // The file goes from "a" to "c" through the open folder, back to "a" and on to "b" through bare
  // paths. The full path at the end proves that all of it happened in the play folder.
  EXPECT_EQ(files().RenameNoReplace("c.mp3", "a.mp3"), RenameResult::kRenamed);
  EXPECT_TRUE(files().FileExists("a.mp3"));
  EXPECT_EQ(files().RenameNoReplace("a.mp3", "b.mp3"), RenameResult::kRenamed);
  EXPECT_TRUE(files().FileExists(Path("b.mp3")));
}

TEST_P(FileSystemContract, NeverReplacesWhatMayNotBeWritten) {
  world_->MakeReadOnlyFile("locked", "old");
  world_->MakeFile("a", "A");
  world_->MakeFolder("sub");
  // The failed write must leave the old content whole, so the file may not be emptied before it is
  // known to be writable.
  EXPECT_THROW(files().WriteWholeFile(Path("locked"), "new"), FileError);
  EXPECT_EQ(files().ReadWholeFile(Path("locked")), "old");
  // A target that is read-only or a folder is reported as existing, not as a general failure, and
  // the source keeps its name and content.
  EXPECT_EQ(files().RenameNoReplace(Path("a"), Path("locked")), RenameResult::kTargetExists);
  EXPECT_EQ(files().RenameNoReplace(Path("a"), Path("sub")), RenameResult::kTargetExists);
  EXPECT_EQ(files().ReadWholeFile(Path("locked")), "old");
  EXPECT_TRUE(files().FolderExists(Path("sub")));
  EXPECT_EQ(files().ReadWholeFile(Path("a")), "A");
}

TEST_P(FileSystemContract, RemovesFilesOnly) {
  world_->MakeFile("a", "A");
  world_->MakeFolder("sub");
  EXPECT_TRUE(files().RemoveFile(Path("a")));
  EXPECT_FALSE(files().FileExists(Path("a")));
  // Removing what is already gone returns false and does not throw.
  EXPECT_FALSE(files().RemoveFile(Path("a")));
  EXPECT_FALSE(files().RemoveFile(Path("sub")));
  EXPECT_TRUE(files().FolderExists(Path("sub")));
}

TEST_P(FileSystemContract, RenamesWithoutEverReplacing) {
  world_->MakeFile("a", "A");
  world_->MakeFile("b", "B");
  EXPECT_EQ(files().RenameNoReplace(Path("a"), Path("b")), RenameResult::kTargetExists);
  EXPECT_EQ(files().ReadWholeFile(Path("b")), "B");
  EXPECT_EQ(files().RenameNoReplace(Path("a"), Path(Cp("а"))), RenameResult::kRenamed);
  EXPECT_EQ(files().ReadWholeFile(Path(Cp("а"))), "A");
  EXPECT_FALSE(files().FileExists(Path("a")));
  EXPECT_EQ(files().RenameNoReplace(Path("a"), Path("c")), RenameResult::kSourceMissing);
  // The target's folder is missing here, not the source. POSIX uses one error code, ENOENT, for
  // both, so an implementation has to tell them apart to give kFailed and not kSourceMissing.
  EXPECT_EQ(
      files().RenameNoReplace(Path("b"), Path("missing") + files().Syntax().Separator() + "c"),
      RenameResult::kFailed);
  EXPECT_TRUE(files().FileExists(Path("b")));
}

TEST_P(FileSystemContract, MakesLetterCaseOnlyRenames) {
  world_->MakeFile("vesna.mp3", "v");
  EXPECT_EQ(files().RenameNoReplace(Path("vesna.mp3"), Path("Vesna.mp3")), RenameResult::kRenamed);
  // Checked through a listing, because FileExists would accept either spelling on a system that
  // ignores letter case.
  EXPECT_EQ(Listed(Path("")), std::vector<std::string>{"Vesna.mp3"});
}

TEST_P(FileSystemContract, WritesAndReadsWholeFilesByteForByte) {
  std::string bytes;
  // Covers NUL, CR, LF and the upper half of the range, which text mode or C strings would alter
  // or cut. The counter is an int because a char cannot hold 256 and the loop would not end.
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  files().WriteWholeFile(Path("f"), bytes);
  EXPECT_EQ(files().ReadWholeFile(Path("f")), bytes);
  // Writing 5 bytes over 256 must leave exactly 5, so the old tail has to go; the empty string
  // then leaves an empty file, which reads back without an error.
  files().WriteWholeFile(Path("f"), "short");
  EXPECT_EQ(files().ReadWholeFile(Path("f")), "short");
  files().WriteWholeFile(Path("f"), "");
  EXPECT_EQ(files().ReadWholeFile(Path("f")), "");
}

TEST_P(FileSystemContract, FileErrorsAreRaised) {
  world_->MakeFolder("sub");
  EXPECT_THROW(files().ReadWholeFile(Path("missing")), FileError);
  EXPECT_THROW(files().ReadWholeFile(Path("sub")), FileError);
  EXPECT_THROW(files().WriteWholeFile(Path("sub"), "x"), FileError);
  // A missing parent folder is an error and is not created on the way.
  EXPECT_THROW(files().WriteWholeFile(Path("none") + files().Syntax().Separator() + "f", "x"),
               FileError);
}

TEST_P(FileSystemContract, AFolderLockRefusesASecondTakerUntilItGoes) {
  world_->MakeFolder("music");
  world_->MakeFolder("other");
  const char separator = files().Syntax().Separator();
  // The lock lasts as long as the returned object, so it has to be kept in a variable; a null
  // pointer means that somebody else holds the folder. The second request is refused even though
  // it comes from the same process.
  std::unique_ptr<FolderLock> first = files().TryLockFolder(Path("music"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(files().TryLockFolder(Path("music")), nullptr);
  EXPECT_EQ(files().TryLockFolder(Path("music") + separator), nullptr) << "another spelling";
  // Leads through "other" and back up to "music", so the lock has to belong to the folder itself
  // and not to the text of its path.
  EXPECT_EQ(files().TryLockFolder(Path("other") + separator + ".." + separator + "music"), nullptr)
      << "another spelling";
  // Both locks are temporaries and end with their statements. Holding "music" blocks neither its
  // neighbour nor its parent.
  EXPECT_NE(files().TryLockFolder(Path("other")), nullptr) << "another folder";
  EXPECT_NE(files().TryLockFolder(Path("")), nullptr) << "the folder above";
  first.reset();
  EXPECT_NE(files().TryLockFolder(Path("music")), nullptr);
}

TEST_P(FileSystemContract, TheEmptyFolderLocksTheCurrentFolder) {
  const std::optional<std::string> current = files().CurrentFolder();
  ASSERT_TRUE(current);
  // Locks the current folder by its full path, so that the refusal of "" shows that both mean one
  // folder. The play folder is not entered here; whichever folder is current serves.
  const std::unique_ptr<FolderLock> lock = files().TryLockFolder(*current);
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(files().TryLockFolder(""), nullptr);
}

TEST_P(FileSystemContract, AFolderThatCannotBeLockedLetsEveryRunGoOn) {
  // Null is kept for "taken", so a folder that cannot be locked still gives an object. `first`
  // stays alive during the second request, which shows that such an object excludes nobody.
  const std::unique_ptr<FolderLock> first = files().TryLockFolder(Path("missing"));
  EXPECT_NE(first, nullptr);
  EXPECT_NE(files().TryLockFolder(Path("missing")), nullptr);
}

}  // namespace
}  // namespace zuleko::platform::contract
