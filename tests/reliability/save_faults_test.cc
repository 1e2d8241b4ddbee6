// Saving the undo file when things go wrong: an entry at its name that may not
// be written, a full disk, a read-only disk. A failed save leaves the previous
// file byte for byte and, in a run, ends it before any file is moved.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "platform/posix/files/posix_file_system.h"
#include "tests/reliability/small_disk.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

// Zero stands for "no such entry": an existing one has file type bits in its mode. Being lstat, it
// describes a link itself and not its target.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

class SaveTest : public ::testing::Test {
 protected:
  // The save under test, as opposed to TestFolder's own Write, which only prepares files. It takes
  // its path in Windows-1251, so the folder and name need a form in that encoding.
  void Write(const TestFolder& folder, const std::string& name, const std::string& bytes) {
    files_.WriteWholeFile(*text::Utf8ToCp1251(folder / name), bytes);
  }
  platform::PosixFileSystem files_;
};

// Something that stands at the undo file's name and must stop a save. A blocker that makes a
// regular file has to fill it with "previous\r\n", since the tests compare its content with that.
struct Blocker {
  const char* what;
  std::function<void(const TestFolder&, const std::string& name)> make;
};

const Blocker kBlockers[] = {
    {"a folder", [](const TestFolder& f, const std::string& n) { f.Write(n + "/inside", "x"); }},
    {"a pipe", [](const TestFolder& f, const std::string& n) { mkfifo((f / n).c_str(), 0644); }},
    {"a socket",
     [](const TestFolder& f, const std::string& n) {
       const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
       // Zeroed, and filled to one byte less than its size, so the path stays NUL-terminated; the
       // folder's path must be short enough to fit.
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       (f / n).copy(address.sun_path, sizeof address.sun_path - 1);
       // Binding creates the entry in the folder, and closing the socket leaves it there.
       bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address);
       close(sock);
     }},
    {"a file without write permission",
     [](const TestFolder& f, const std::string& n) {
       f.Write(n, "previous\r\n");
       // The folder stays writable, so the system would allow a rename over this file; the tests
       // expect the file's own mode to stop the save.
       chmod((f / n).c_str(), 0444);
     }},
    {"a file only its owner may read",
     [](const TestFolder& f, const std::string& n) {
       f.Write(n, "previous\r\n");
       chmod((f / n).c_str(), 0400);
     }},
};

TEST_F(SaveTest, AnEntryThatMayNotBeWrittenIsLeftAsItWas) {
  for (const Blocker& blocker : kBlockers) {
    TestFolder folder;
    blocker.make(folder, "undo");
    const mode_t mode = ModeOf(folder / "undo");
    // Makes sure the blocker was really made; otherwise the save would rightly succeed.
    ASSERT_NE(mode, 0u) << blocker.what;
    try {
      Write(folder, "undo", "new\r\n");
      ADD_FAILURE() << blocker.what << " was written";
    } catch (const platform::FileError& error) {
      // The refusal has to come while the file is being created, before any content is written; a
      // full disk shows as kWrite instead.
      EXPECT_EQ(error.operation(), platform::FileOperation::kCreate) << blocker.what;
    }
    EXPECT_EQ(ModeOf(folder / "undo"), mode) << blocker.what;
    // Only regular files have content to compare; opening the pipe for reading would wait for a
    // writer.
    if (S_ISREG(mode)) {
      EXPECT_EQ(folder.Read("undo"), "previous\r\n") << blocker.what;
    }
    EXPECT_EQ(folder.Names(), Names{"undo"}) << blocker.what;  // nothing left beside it
  }
}

TEST_F(SaveTest, ReplacingKeepsWhoMayReadAndWriteTheFile) {
  TestFolder folder;
  folder.Write("undo", "previous\r\n");
  // 0640 differs from the 0644 a new file gets under the common umask of 022, so a save that
  // forgot to carry the mode over would show.
  ASSERT_EQ(chmod((folder / "undo").c_str(), 0640), 0);
  Write(folder, "undo", "new\r\n");
  EXPECT_EQ(folder.Read("undo"), "new\r\n");
  EXPECT_EQ(ModeOf(folder / "undo") & 0777, 0640u);
  EXPECT_EQ(folder.Names(), Names{"undo"});
}

TEST_F(SaveTest, AFullDiskLeavesThePreviousFileByteForByte) {
  SmallDisk disk("size=64k");
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  disk.folder().Write("undo", "previous\r\n");
  // With pages of 4096 bytes, 64k is 16 pages: "undo" takes one, the filler 13, and two stay free,
  // while the 40000 bytes below need ten.
  disk.FillLeaving(8192);  // two pages: the new content starts to be written, then the disk is full

  try {
    Write(disk.folder(), "undo", std::string(40000, 'n'));
    ADD_FAILURE() << "a write larger than the free space succeeded";
  } catch (const platform::FileError& error) {
    EXPECT_EQ(error.operation(), platform::FileOperation::kWrite);
    EXPECT_NE(std::string(error.what()).find(std::strerror(ENOSPC)), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(disk.folder().Read("undo"), "previous\r\n");
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(disk.folder().Names(), (Names{".filler", "undo"}));
  EXPECT_EQ(disk.FreeBytes(), 8192u);  // the space the failed write took is given back

  // A failed save must not stand in the way of a later one that fits.
  Write(disk.folder(), "undo", "fits\r\n");
  EXPECT_EQ(disk.folder().Read("undo"), "fits\r\n");
}

TEST_F(SaveTest, NothingIsCreatedOnAReadOnlyDisk) {
  SmallDisk disk("size=64k");
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  disk.folder().Write("undo", "previous\r\n");
  disk.MakeReadOnly();
  EXPECT_THROW(Write(disk.folder(), "undo", "new\r\n"), platform::FileError);
  // No file stands at this name, so creating is covered as well as replacing.
  EXPECT_THROW(Write(disk.folder(), "other", "new\r\n"), platform::FileError);
  EXPECT_EQ(disk.folder().Read("undo"), "previous\r\n");
  EXPECT_EQ(disk.folder().Names(), Names{"undo"});
}

// The whole program: a save that fails is reported, exits 1 and moves nothing.
void ExpectTheRunFailsBeforeAnyMove(const TestFolder& folder, const std::string& what) {
  // Taken after the blocker or filler is in place, so equal names afterwards show both that
  // nothing moved and that no temporary file was left.
  const Names before = folder.Names();
  const ProcessResult result = RunZuleko({"/s", folder.path()}, folder.path());
  EXPECT_EQ(result.exit_code, 1) << what << "\n" << result.err;
  EXPECT_NE(result.err.find("Непредвиденная ошибка"), std::string::npos) << what << result.err;
  EXPECT_NE(result.err.find(kUndoName), std::string::npos) << what << result.err;
  EXPECT_EQ(folder.Names(), before) << what;
}

TEST(FailedSave, EndsTheRunBeforeAnyMoveWhateverStandsAtTheUndoFilesName) {
  for (const Blocker& blocker : kBlockers) {
    TestFolder folder;
    // Gives the run something to rename; without it, unchanged names would prove nothing.
    folder.Write("vesna.mp3", "v");
    blocker.make(folder, kUndoName);
    ExpectTheRunFailsBeforeAnyMove(folder, blocker.what);
    if (S_ISREG(ModeOf(folder / kUndoName))) {
      EXPECT_EQ(folder.Read(kUndoName), "previous\r\n") << blocker.what;
    }
  }
}

TEST(FailedSave, OnAFullDiskEndsTheRunBeforeAnyMoveAndKeepsThePreviousUndoFile) {
  SmallDisk disk("size=64k");
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  // Long names, so that the undo file needs more room than is left.
  for (int i = 0; i < 40; ++i) {
    // Each name is 193 or 194 bytes, so 40 lines with an old and a new name come to some 15,000
    // bytes, against the 8192 left free.
    disk.folder().Write("pesnya-" + std::string(180, 'a') + "-" + std::to_string(i) + ".mp3");
  }
  disk.folder().Write(kUndoName, "previous\r\n");
  // Has to come after the other files are written, as it measures the space they leave.
  disk.FillLeaving(8192);
  ExpectTheRunFailsBeforeAnyMove(disk.folder(), "full disk");
  EXPECT_EQ(disk.folder().Read(kUndoName), "previous\r\n");
}

TEST(FailedSave, OnAReadOnlyDiskEndsTheRunWithTheReport) {
  SmallDisk disk("size=64k");
  if (!disk.mounted()) GTEST_SKIP() << disk.refusal();
  disk.folder().Write("vesna.mp3", "v");
  // The song has to be written first; from here on the disk takes nothing more.
  disk.MakeReadOnly();
  ExpectTheRunFailsBeforeAnyMove(disk.folder(), "read-only disk");
}

}  // namespace
}  // namespace zuleko::testing
