/*
 * Checks the POSIX file system against a real folder: probing, listing, folders without
 * permission, renaming, reading and saving. A test builds its scene with TestFolder and direct
 * system calls, then acts through files_ or an open Folder. What a rename or a save left on the
 * disk can then be read back past the tested code. Names are UTF-8 on the scene's side and CP1251
 * on the tested side, and P turns the one into the other.
 */
#include "platform/posix/files/posix_file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::Cp;
using testing::Strings;
using testing::TestFolder;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  // value() throws for a name without a CP1251 form, so such names are made through folder_ alone.
  std::string P(std::string_view name) const { return text::Utf8ToCp1251(folder_ / name).value(); }
  TestFolder folder_;
  PosixFileSystem files_;
};

TEST_F(PosixFileSystemTest, TheFileTestIsTrueForAnythingButAFolder) {
  folder_.Write("a.mp3");
  folder_.Write("sub/x");
  // The link leads nowhere, yet something stands at the name, so the file test has to say true; a
  // test that followed the link would say false.
  ASSERT_EQ(symlink("nowhere", (folder_ / "dangling").c_str()), 0);
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  EXPECT_TRUE(files_.FileExists(P("a.mp3")));
  EXPECT_TRUE(files_.FileExists(P("dangling")));
  EXPECT_TRUE(files_.FileExists(P("pipe")));
  EXPECT_FALSE(files_.FileExists(P("sub")));
  EXPECT_FALSE(files_.FileExists(P("missing")));
  EXPECT_TRUE(files_.FolderExists(P("sub")));
  EXPECT_FALSE(files_.FolderExists(P("a.mp3")));
}

TEST_F(PosixFileSystemTest, ListingGivesSortedPlainFilesOnly) {
  // Only a.mp3, b.mp3 and Ж.mp3 of these may be listed. The others are a dot name, a file inside a
  // subfolder, two names with characters that CP1251 lacks, one that is not valid UTF-8, and two
  // with a CR or LF.
  for (const char* name :
       {"b.mp3", "a.mp3", ".hidden.mp3", "sub/inner.mp3", "Ж.mp3", "caf\xC3\xA9.mp3",
        "\xF0\x9F\x8E\xB5.mp3", "bad\xFF.mp3", "cr\r.mp3", "lf\n.mp3"}) {
    folder_.Write(name);
  }
  ASSERT_EQ(symlink("a.mp3", (folder_ / "link.mp3").c_str()), 0);
  // A link counts as what it leads to, so link.mp3 is listed as a file and dirlink is not.
  ASSERT_EQ(symlink("sub", (folder_ / "dirlink").c_str()), 0);
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = folder_ / "socket";
  // One byte less than the field holds is the most that is copied into the zeroed address, which
  // leaves a closing zero. The bind then puts a socket entry in the folder, and it stays there
  // after close.
  socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(sock);

  EXPECT_EQ(testing::Sorted(Strings(files_.OpenFolder(P(""))->ListPlainFiles())),
            testing::Sorted({"a.mp3", "b.mp3", "link.mp3", Cp("Ж.mp3")}));
  EXPECT_EQ(files_.OpenFolder(P("missing")), nullptr);
  EXPECT_EQ(files_.OpenFolder(P("a.mp3")), nullptr);
}

// A folder's reading says when it breaks off, and gives what it could.
TEST_F(PosixFileSystemTest, AFolderThatCannotBeReadSaysWhy) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every folder";
  folder_.Write("closed/a.mp3");
  const std::unique_ptr<Folder> top = files_.OpenFolder(P(""));
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(chmod((folder_ / "closed").c_str(), 0), 0);
  EXPECT_EQ(top->TryOpenSubfolder("closed").problem, FolderProblem::kNotPermitted);
  chmod((folder_ / "closed").c_str(), 0700);
  ASSERT_EQ(chmod((folder_ / "closed").c_str(), 0300), 0);  // may be entered, not read
  const std::unique_ptr<Folder> closed = top->OpenSubfolder("closed");
  // Whether a folder without read permission opens at all is left open here; if it does, its
  // listing has to report the problem.
  if (closed) {
    EXPECT_EQ(closed->List(true).problem, FolderProblem::kNotPermitted);
  }
  chmod((folder_ / "closed").c_str(), 0700);
}

// Past PATH_MAX a path is still reached, one piece at a time.
TEST_F(PosixFileSystemTest, APathLongerThanTheSystemTakesIsReachedByDescending) {
  std::string relative;
  const std::string piece(200, 'd');
  int fd = open(folder_.path().c_str(), O_RDONLY | O_DIRECTORY);
  // Each folder is made relative to its parent's descriptor, since the full path grows too long
  // for one call. A piece of 200 bytes and a slash, 25 times, makes 5025 bytes; without the last
  // slash the relative part alone is 5024, over the 4096 asserted below.
  for (int depth = 0; depth < 25; ++depth) {
    relative += piece + "/";
    ASSERT_EQ(mkdirat(fd, piece.c_str(), 0700), 0);
    const int below = openat(fd, piece.c_str(), O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = below;
  }
  close(openat(fd, "vesna.mp3", O_WRONLY | O_CREAT, 0600));
  close(fd);
  const std::string path = P(relative.substr(0, relative.size() - 1));
  ASSERT_GT(path.size(), 4096u);
  EXPECT_EQ(files_.Probe(path), EntryKind::kFolder);
  EXPECT_EQ(files_.Probe(path + "/vesna.mp3"), EntryKind::kFile);
  EXPECT_EQ(files_.Probe(path + "/missing.mp3"), EntryKind::kNothing);
  EXPECT_TRUE(files_.IdentityOf(path));
  const std::unique_ptr<Folder> deep = files_.OpenFolder(path);
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(Strings(deep->ListPlainFiles()), std::vector<std::string>{"vesna.mp3"});
  EXPECT_EQ(deep->MoveNoReplace("vesna.mp3", Cp("Весна.mp3")), RenameResult::kRenamed);
}

// A move by link and unlink killed between the two leaves one file under two
// names; the second name goes, the file stays.
TEST_F(PosixFileSystemTest, ASecondNameOfTheSameFileIsAClaimLeftover) {
  folder_.Write("vesna.mp3", "V");
  ASSERT_EQ(link((folder_ / "vesna.mp3").c_str(), (folder_ / "Весна.Mp3").c_str()), 0);
  folder_.Write("other.mp3", "O");
  const std::unique_ptr<Folder> top = files_.OpenFolder(P(""));
  ASSERT_NE(top, nullptr);
  // The first name is the one to remove, and it goes only if it is the same file as the second.
  // other.mp3 is a different file, so it stays. A name paired with itself must stay too, as
  // removing it would lose the content.
  EXPECT_FALSE(top->RemoveClaimLeftover("other.mp3", "vesna.mp3"));
  EXPECT_TRUE(top->RemoveClaimLeftover(Cp("Весна.Mp3"), "vesna.mp3"));
  EXPECT_FALSE(folder_.Exists("Весна.Mp3"));
  EXPECT_EQ(folder_.Read("vesna.mp3"), "V");
  EXPECT_FALSE(top->RemoveClaimLeftover("vesna.mp3", "vesna.mp3")) << "its only name";
  EXPECT_EQ(folder_.Read("vesna.mp3"), "V");
}

TEST_F(PosixFileSystemTest, AnOpenFolderStaysTheFolderItWasWhenItsPathChanges) {
  folder_.Write("music/vesna.mp3", "v");
  const std::unique_ptr<Folder> music = files_.OpenFolder(P("music"));
  ASSERT_NE(music, nullptr);
  ASSERT_EQ(rename((folder_ / "music").c_str(), (folder_ / "moved").c_str()), 0);
  // A new folder now has the old path. The open Folder must go on with the one it was opened on,
  // so the rename shows up under moved and the new file keeps its content.
  folder_.Write("music/vesna.mp3", "another");
  EXPECT_EQ(music->MoveNoReplace("vesna.mp3", Cp("Весна.mp3")), RenameResult::kRenamed);
  EXPECT_EQ(folder_.Read("moved/Весна.mp3"), "v");
  EXPECT_EQ(folder_.Read("music/vesna.mp3"), "another");
  EXPECT_EQ(Strings(music->ListPlainFiles()), std::vector<std::string>{Cp("Весна.mp3")});
}

TEST_F(PosixFileSystemTest, RenamingNeverReplacesAndMovesALinkAsALink) {
  folder_.Write("a", "A");
  folder_.Write("b", "B");
  ASSERT_EQ(symlink("a", (folder_ / "link").c_str()), 0);
  EXPECT_EQ(files_.RenameNoReplace(P("a"), P("b")), RenameResult::kTargetExists);
  EXPECT_EQ(folder_.Read("b"), "B");
  EXPECT_EQ(files_.RenameNoReplace(P("link"), P("ссылка")), RenameResult::kRenamed);
  // readlink adds no closing zero, so the zeroed buffer is offered with one byte less.
  char target[16] = {};
  ASSERT_GT(readlink((folder_ / "ссылка").c_str(), target, sizeof target - 1), 0);
  EXPECT_STREQ(target, "a");
  EXPECT_EQ(files_.RenameNoReplace(P("missing"), P("c")), RenameResult::kSourceMissing);
}

TEST_F(PosixFileSystemTest, ALetterCaseOnlyRenameWorks) {
  folder_.Write("vesna.mp3", "v");
  EXPECT_EQ(files_.RenameNoReplace(P("vesna.mp3"), P("Vesna.mp3")), RenameResult::kRenamed);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"Vesna.mp3"});
}

TEST_F(PosixFileSystemTest, ReadingTakesTheWholeFileAndRefusesWhatIsNoFile) {
  std::string big(300000, 'x');
  big[123456] = '\0';
  folder_.Write("big", big);
  EXPECT_EQ(files_.ReadWholeFile(P("big")), big);
  // With no writer, a plain blocking open of this pipe for reading would wait forever.
  ASSERT_EQ(mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  EXPECT_THROW(files_.ReadWholeFile(P("pipe")), FileError);  // and does not hang
  folder_.Write("sub/x");
  EXPECT_THROW(files_.ReadWholeFile(P("sub")), FileError);
  EXPECT_THROW(files_.ReadWholeFile(P("missing")), FileError);
}

TEST_F(PosixFileSystemTest, WritingReplacesTheFileAndNeverWritesThroughALink) {
  folder_.Write("target", "keep me");
  ASSERT_EQ(symlink("target", (folder_ / "name").c_str()), 0);
  files_.WriteWholeFile(P("name"), "new\r\n");
  EXPECT_EQ(folder_.Read("target"), "keep me");
  EXPECT_EQ(folder_.Read("name"), "new\r\n");
  struct stat st {};
  // lstat looks at the name itself, so a link left in place would not pass as a regular file.
  ASSERT_EQ(lstat((folder_ / "name").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"name", "target"}));  // no leftovers
}

TEST_F(PosixFileSystemTest, AReadThatRefusesLinksNeverOpensWhatALinkLeadsTo) {
  folder_.Write("target", "private");
  ASSERT_EQ(symlink("target", (folder_ / "name").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (folder_ / "dangling").c_str()), 0);
  EXPECT_THROW(files_.ReadWholeFile(P("name"), LinkAtName::kRefuse), FileError);
  EXPECT_EQ(files_.ReadWholeFile(P("name"), LinkAtName::kFollow), "private");
  EXPECT_EQ(files_.StandingAt(P("name")), StandingKind::kLink);
  EXPECT_EQ(files_.StandingAt(P("dangling")), StandingKind::kLink);
  // The result tells what stood at the name before the write. Here that is a link, which the new
  // file replaces, and the link's target is not created.
  EXPECT_EQ(files_.WriteWholeFile(P("dangling"), "new"), StandingKind::kLink);
  EXPECT_EQ(folder_.Read("dangling"), "new");
  EXPECT_FALSE(folder_.Exists("nowhere"));
}

TEST_F(PosixFileSystemTest, ASaveKeepsPermissionsAndRemovesOnlyItsOwnLeftovers) {
  folder_.Write("record", "old");
  // A newly made file would hardly get this mode by default, so seeing it afterwards shows that it
  // was carried over.
  ASSERT_EQ(chmod((folder_ / "record").c_str(), 0604), 0);
  // Only the first of these three goes: the second has no numbers after the prefix, and the third
  // is a folder.
  folder_.Write(".zuleko-save-77-3", "left by a killed run");
  folder_.Write(".zuleko-save-", "a user's");
  ASSERT_EQ(mkdir((folder_ / ".zuleko-save-78-0").c_str(), 0755), 0);
  EXPECT_EQ(files_.WriteWholeFile(P("record"), "new"), StandingKind::kFile);
  struct stat st {};
  ASSERT_EQ(stat((folder_ / "record").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
  EXPECT_EQ(folder_.Names(),
            (std::vector<std::string>{".zuleko-save-", ".zuleko-save-78-0", "record"}));
}

TEST_F(PosixFileSystemTest, WritingOverAFolderOrIntoAMissingOneFails) {
  folder_.Write("sub/x");
  EXPECT_THROW(files_.WriteWholeFile(P("sub"), "x"), FileError);
  EXPECT_THROW(files_.WriteWholeFile(P("missing/file"), "x"), FileError);
  // A failed save leaves neither a half-made file nor a new folder behind.
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"sub"});
}

TEST_F(PosixFileSystemTest, OwnPathIsTheRunningProgram) {
  const std::optional<std::string> own = files_.OwnPath();
  ASSERT_TRUE(own.has_value());
  // This is the name of the test executable, so it has to change together with the build target.
  EXPECT_EQ(files_.Syntax().FileNamePart(*own), "zuleko_unit_tests");
}

}  // namespace
}  // namespace zuleko::platform
