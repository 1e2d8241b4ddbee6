// Whole collections: the built program given /subdirs and /dirnames walks a
// tree of albums, renames folders and files alike, passes over what it must
// not touch, and its one undo file at the top takes every name back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

namespace fs = std::filesystem;

// Every path below `top`, relative to it, links and hidden entries too
// (never followed), sorted.
Names TreeBelow(const std::string& top) {
  Names paths;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top)) {
    paths.push_back(fs::relative(entry.path(), top).string());
  }
  return Sorted(paths);
}

// Three levels of albums: an artist, an album, its tracks; each file holds
// its own original path.
const Names kAlbums = {
    "Kino/Zvezda po imeni Solnce/kukushka.mp3",
    "Kino/Zvezda po imeni Solnce/pachka sigaret.mp3",
    "Kino/kino.txt",
    "DDT/Osen'/chto takoe osen'.mp3",
    "vesna.mp3",
};

class Tree : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& path : kAlbums) folder_.Write("Music/" + path, path);
    folder_.Write("elsewhere/.keep");
  }
  std::string Music() const { return folder_ / "Music"; }
  TestFolder folder_;
};

TEST_F(Tree, EveryFolderAndFileGetsItsNameAndTheTopUndoFileTakesThemAllBack) {
  const Names originals = TreeBelow(Music());
  const ProcessResult run = RunZuleko({"/subdirs", "/dirnames", Music()}, folder_.path(), "y\n");
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(TreeBelow(Music()), Sorted({
                                    "Весна.Mp3",
                                    "ДДТ",
                                    "ДДТ/Осень",
                                    "ДДТ/Осень/Что такое осень.Mp3",
                                    "Кино",
                                    "Кино/Звезда по имени Солнце",
                                    "Кино/Звезда по имени Солнце/Кукушка.Mp3",
                                    "Кино/Звезда по имени Солнце/Пачка сигарет.Mp3",
                                    "Кино/Кино.Txt",
                                    kUndoName,
                                }));
  EXPECT_EQ(folder_.Read("Music/Кино/Звезда по имени Солнце/Кукушка.Mp3"),
            "Kino/Zvezda po imeni Solnce/kukushka.mp3");
  EXPECT_NE(run.out.find("Переименовано файлов: 9 из 9."), std::string::npos) << run.out;

  // Given back from another folder, the one undo file restores every name.
  const ProcessResult back =
      RunZuleko({"/nocap", Music() + "/" + kUndoName}, folder_ / "elsewhere", "y\n");
  ASSERT_EQ(back.exit_code, 0) << back.err;
  // Every line carried out, the record is used up and gone.
  EXPECT_EQ(TreeBelow(Music()), originals);
  EXPECT_EQ(folder_.Names("elsewhere"), Names{".keep"});
}

TEST_F(Tree, EachFolderGivenGetsItsOwnUndoFileForItsOwnTree) {
  folder_.Write("Rock/DDT/osen.mp3", "osen");
  folder_.Write("loose/vesna.mp3", "vesna");
  const ProcessResult run = RunZuleko({"/silent", "/nocap", "/sd", "/dn", Music(), folder_ / "Rock",
                                       "/dn-", folder_ / "loose/vesna.mp3"},
                                      folder_.path());
  EXPECT_EQ(run.exit_code, 2) << run.err;  // "/dn-" names nothing
  EXPECT_TRUE(folder_.Exists("Music/" + kUndoName));
  EXPECT_TRUE(folder_.Exists("Rock/" + kUndoName));
  EXPECT_TRUE(folder_.Exists("loose/" + kUndoName));
  // Relative to the undo file's folder, the folder last.
  EXPECT_EQ(Utf8(folder_.Read("Rock/" + kUndoName)), "DDT=ДДТ\r\nDDT/osen.mp3=DDT/осен.mp3\r\n");
  EXPECT_EQ(Utf8(folder_.Read("loose/" + kUndoName)), "vesna.mp3=весна.mp3\r\n");

  // Each takes back its own tree and nothing else.
  ProcessResult back =
      RunZuleko({"/silent", "/nocap", folder_ / "Rock/" + kUndoName}, folder_.path());
  EXPECT_EQ(back.exit_code, 0) << back.err;
  EXPECT_EQ(folder_.Read("Rock/DDT/osen.mp3"), "osen");
  EXPECT_TRUE(folder_.Exists("Music/Кино"));
  back = RunZuleko({"/silent", "/nocap", Music() + "/" + kUndoName}, folder_.path());
  EXPECT_EQ(back.exit_code, 0) << back.err;
  for (const std::string& path : kAlbums) {
    EXPECT_EQ(folder_.Read("Music/" + path), path) << path;
  }
  EXPECT_TRUE(folder_.Exists("loose/весна.mp3"));
}

TEST_F(Tree, WithoutTheOptionsOnlyTheFolderGivenIsListed) {
  const ProcessResult run = RunZuleko({"/silent", Music()}, folder_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(folder_.Names("Music"), Sorted({"DDT", "Kino", "Весна.Mp3", kUndoName}));
  EXPECT_EQ(folder_.Names("Music/Kino"), Sorted({"Zvezda po imeni Solnce", "kino.txt"}));
}

TEST_F(Tree, EachOptionAlone) {
  // Subfolders without folder names: every file below, no folder renamed.
  ProcessResult run = RunZuleko({"/silent", "-r", Music()}, folder_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(folder_.Names("Music/Kino/Zvezda po imeni Solnce"),
            Sorted({"Кукушка.Mp3", "Пачка сигарет.Mp3"}));
  EXPECT_EQ(folder_.Names("Music"), Sorted({"DDT", "Kino", "Весна.Mp3", kUndoName}));

  // Folder names without subfolders: the given folder's own subfolders
  // only, and no file inside them.
  TestFolder other;
  for (const std::string& path : kAlbums) other.Write("Music/" + path, path);
  run = RunZuleko({"/silent", "--dirnames", other / "Music"}, other.path());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(other.Names("Music"), Sorted({"ДДТ", "Кино", "Весна.Mp3", kUndoName}));
  EXPECT_EQ(other.Names("Music/Кино"), Sorted({"Zvezda po imeni Solnce", "kino.txt"}));
}

TEST_F(Tree, AClashAtEachLevelIsPassedOverAndReported) {
  // The new name is taken at the top, by a folder and by a file.
  folder_.Write("Music/ДДТ/Моё.Txt", "mine");
  folder_.Write("Music/Kino/Звезда по имени Солнце/.keep", "");
  folder_.Write("Music/Kino/Zvezda po imeni Solnce/Кукушка.Mp3", "mine");
  const ProcessResult run = RunZuleko({"/sd", "/dn", Music()}, folder_.path(), "y\n");
  // Each clash is offered unticked, as its name is taken, and left out.
  EXPECT_EQ(run.exit_code, 2) << run.err;
  EXPECT_NE(run.out.find("; пропущено: 3."), std::string::npos) << run.out;
  EXPECT_EQ(folder_.Read("Music/ДДТ/Моё.Txt"), "mine");
  EXPECT_EQ(folder_.Read("Music/Кино/Zvezda po imeni Solnce/Кукушка.Mp3"), "mine");
  EXPECT_EQ(folder_.Read("Music/Кино/Zvezda po imeni Solnce/kukushka.mp3"),
            "Kino/Zvezda po imeni Solnce/kukushka.mp3");
  // What did not clash went ahead, the folders above the clashes included.
  EXPECT_TRUE(folder_.Exists("Music/DDT/Осень/Что такое осень.Mp3"));
  EXPECT_TRUE(folder_.Exists("Music/Кино/Zvezda po imeni Solnce/Пачка сигарет.Mp3"));

  // The undo file names only what moved, and takes it back.
  const ProcessResult back =
      RunZuleko({"/nocap", Music() + "/" + kUndoName}, folder_ / "elsewhere", "y\n");
  EXPECT_EQ(back.exit_code, 0) << back.err;
  for (const std::string& path : kAlbums) {
    EXPECT_EQ(folder_.Read("Music/" + path), path) << path;
  }
}

TEST_F(Tree, LinksAndHiddenFoldersAreLeftAlone) {
  folder_.Write("Music/.hidden/zima.mp3");
  folder_.Write("outside/leto.mp3");
  ASSERT_EQ(symlink((folder_ / "outside").c_str(), (folder_ / "Music/link").c_str()), 0);
  ASSERT_EQ(symlink("Kino", (folder_ / "Music/kino link").c_str()), 0);
  const ProcessResult run = RunZuleko({"/silent", "/sd", "/dn", Music()}, folder_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(folder_.Names("Music/.hidden"), Names{"zima.mp3"});
  EXPECT_EQ(folder_.Names("outside"), Names{"leto.mp3"});
  EXPECT_TRUE(fs::is_symlink(folder_ / "Music/link"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "Music/kino link"));
  EXPECT_TRUE(folder_.Exists("Music/Кино/Кино.Txt"));
}

TEST_F(Tree, AFolderOfInstalledProgramsIsNeverWalkedNorRenamed) {
  folder_.Write("Music/bin/vesna-tool", "program");
  folder_.Write("Music/opt/zima.mp3");
  const ProcessResult run =
      RunProgram(ZulekoBinary(), {"/silent", "/sd", "/dn", Music()}, folder_.path(), "",
                 {"PATH=" + Music() + "/bin:/usr/bin:/bin"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(folder_.Read("Music/bin/vesna-tool"), "program");
  // A folder merely named like a system one is the user's own.
  EXPECT_TRUE(folder_.Exists("Music/Опт/Зима.Mp3"));
}

TEST_F(Tree, FoldersWithoutAWindows1251NameAreSkippedAndToldOnce) {
  folder_.Write("Music/café/vesna.mp3");
  folder_.Write("Music/café/deeper/zima.mp3");
  const ProcessResult run = RunZuleko({"/sd", "/dn", Music()}, folder_.path(), "y\n");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(folder_.Names("Music/café"), Sorted({"deeper", "vesna.mp3"}));
  EXPECT_EQ(folder_.Names("Music/café/deeper"), Names{"zima.mp3"});
  const std::size_t told = run.err.find("Windows-1251");
  ASSERT_NE(told, std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Windows-1251", told + 1), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(Music()), std::string::npos) << run.err;
}

TEST_F(Tree, AFolderWhoseNameHoldsAnEqualsSignIsReportedAsAFileIs) {
  folder_.Write("top/a=b/vesna.mp3");
  // Its own name cannot be recorded: it is said, and kept.
  ProcessResult run = RunZuleko({"/dn", "top"}, folder_.path(), "y\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.err,
            "ZuLeKo v0.2\nПропущена папка: top/a=b (в имени есть знак =, его нельзя записать в "
            "файл отмены)\n");
  EXPECT_EQ(folder_.Names("top"), Names{"a=b"});
  // Nor can its files' paths from the top, where the walk records them.
  run = RunZuleko({"/sd", "top"}, folder_.path(), "y\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.err,
            "ZuLeKo v0.2\nПропущен файл: top/a=b/vesna.mp3 (в пути есть знак =, его нельзя "
            "записать в файл отмены)\n");
  EXPECT_EQ(folder_.Names("top/a=b"), Names{"vesna.mp3"});
}

// A tree deeper than the longest path the system takes: made, and looked at,
// one folder at a time relative to the one above.
TEST_F(Tree, ATreePastTheLongestPathIsRenamedAllTheWayDown) {
  // Each name within what a name may hold, in Cyrillic too (255 bytes).
  std::string piece = "glubokaya papka ";
  std::string renamed = "Глубокая папка ";
  for (int i = 0; i < 100; ++i) {
    piece += "z";
    renamed += "з";
  }
  constexpr int kDepth = 40;  // some 4,700 bytes of path below the top
  folder_.Write("Deep/.keep");
  int fd = open((folder_ / "Deep").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (int level = 0; level < kDepth; ++level) {
    ASSERT_EQ(mkdirat(fd, piece.c_str(), 0700), 0) << level;
    const int below = openat(fd, piece.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    ASSERT_GE(below, 0) << level;
    fd = below;
  }
  const int file = openat(fd, "vesna.mp3", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(file, 0);
  close(file);
  close(fd);

  const ProcessResult run = RunZuleko({"/silent", "/sd", "/dn", folder_ / "Deep"}, folder_.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  fd = open((folder_ / "Deep").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  int level = 0;
  for (; level < kDepth; ++level) {
    const int below = openat(fd, renamed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = below;
    if (fd < 0) break;
  }
  EXPECT_EQ(level, kDepth) << "the folder at this depth kept its name";
  if (fd >= 0) {
    struct stat st {};
    EXPECT_EQ(fstatat(fd, "Весна.Mp3", &st, 0), 0) << "the file at the bottom kept its name";
    close(fd);
  }
  // The folders are left to the test folder's removal, which goes by
  // name as well.
}

}  // namespace
}  // namespace zuleko::testing
