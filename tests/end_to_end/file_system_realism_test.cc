// The built program on the odd things real folders hold: names with no
// Windows-1251 form, links, pipes and sockets, clashing new names, and
// renames that change only the letter case, on file systems that heed it
// and on one that does not.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/end_to_end/fat_image.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void MakeSocket(const std::string& path) {
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(sock);
}

class FileSystemRealism : public ::testing::Test {
 protected:
  ProcessResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return RunZuleko(arguments, folder_.path(), input);
  }
  TestFolder folder_;
};

TEST_F(FileSystemRealism, AnArgumentWithoutACp1251FormNeverRenamesALookAlike) {
  // A lossy conversion would name one of the look-alikes beside it.
  for (const char* name : {"cafe.mp3", "caf.mp3", "caf?.mp3", "bad.mp3", "bad?.mp3",
                           "bad\xD1\x8F.mp3", "\xD0\x96.mp3", "?.mp3"}) {
    folder_.Write(name);
  }
  const Names before = folder_.Names();
  for (const char* name : {"caf\xC3\xA9.mp3", "bad\xFF.mp3", "\xE4\xB8\xAD.mp3"}) {
    folder_.Write(name, "keep");
    const ProcessResult result = Run({"/s", "/nc", folder_ / name});
    EXPECT_EQ(result.exit_code, 2) << result.err;  // the argument named nothing usable
    EXPECT_EQ(folder_.Read(name), "keep");
    ASSERT_EQ(unlink((folder_ / name).c_str()), 0);
    EXPECT_EQ(folder_.Names(), before) << name;
  }
}

TEST_F(FileSystemRealism, LinksToFoldersPipesAndSocketsAreNeverListed) {
  folder_.Write("Music/vesna.mp3", "v");
  folder_.Write("papka/zima.mp3");
  const std::string music = folder_ / "Music";
  ASSERT_EQ(symlink("../papka", (music + "/papka").c_str()), 0);
  ASSERT_EQ(symlink("nowhere", (music + "/propal.mp3").c_str()), 0);
  ASSERT_EQ(mkfifo((music + "/truba.mp3").c_str(), 0600), 0);
  MakeSocket(music + "/rozetka.mp3");

  const ProcessResult result = Run({"/s", "/nc", music});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Names("Music"), Sorted(Names{"papka", "propal.mp3", "rozetka.mp3", "truba.mp3",
                                                 kUndoName, "весна.mp3"}));
  EXPECT_EQ(folder_.Read("Music/" + kUndoName), Cp("vesna.mp3=весна.mp3\r\n"));
  EXPECT_EQ(folder_.Names("papka"), Names{"zima.mp3"});
}

TEST_F(FileSystemRealism, TwoNamesThatMeetKeepBothFilesAndTheUndoRestoresThem) {
  folder_.Write("jama.mp3", "j");
  folder_.Write("yama.mp3", "y");
  const ProcessResult first = Run({"/nc", folder_.path()}, "y\n");
  // yama.mp3 asks for the name jama.mp3 takes first: offered unticked, left out.
  EXPECT_EQ(first.exit_code, 2);
  EXPECT_NE(first.out.find("Переименовано файлов: 1 из 1; пропущено: 1."), std::string::npos)
      << first.out;
  EXPECT_EQ(folder_.Names(), Sorted(Names{kUndoName, "yama.mp3", "яма.mp3"}));
  // The undo file names only the move that happened.
  EXPECT_EQ(folder_.Read(kUndoName), Cp("jama.mp3=яма.mp3\r\n"));
  EXPECT_EQ(folder_.Read("яма.mp3"), "j");
  EXPECT_EQ(folder_.Read("yama.mp3"), "y");

  ASSERT_EQ(Run({"/s", "/nc", folder_ / kUndoName}).exit_code, 0);
  EXPECT_EQ(folder_.Names(), Sorted(Names{"jama.mp3", "yama.mp3"}));
  EXPECT_EQ(folder_.Read("jama.mp3"), "j");
  EXPECT_EQ(folder_.Read("yama.mp3"), "y");
}

// "01.mp3" has no transliterated letters: only the capital of its extension
// changes, and the undo run changes it back.
void ExpectLetterCaseOnlyRenamesBothWays(const std::string& folder) {
  const std::string track = folder + "/01.mp3";
  std::ofstream(track, std::ios::binary) << "track";
  ProcessResult result = RunZuleko({"/s", folder}, folder);
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(NamesIn(folder), Sorted(Names{"01.Mp3", kUndoName}));

  result = RunZuleko({"/s", "/nc", folder + "/" + kUndoName}, folder);
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(NamesIn(folder), Names{"01.mp3"});
  EXPECT_EQ(ReadFile(track), "track");
}

TEST_F(FileSystemRealism, ALetterCaseOnlyRenameWorksWhereCaseMatters) {
  ExpectLetterCaseOnlyRenamesBothWays(folder_.path());
}

TEST(FileSystemRealismOnFat, ALetterCaseOnlyRenameWorksWhereCaseIsIgnored) {
  std::string why_not;
  const std::unique_ptr<MountedFatImage> fat = MountedFatImage::TryMount(why_not);
  if (!fat) GTEST_SKIP() << "skipped, no case-insensitive file system here: " << why_not;
  ExpectLetterCaseOnlyRenamesBothWays(fat->mount_point());
}

}  // namespace
}  // namespace zuleko::testing
