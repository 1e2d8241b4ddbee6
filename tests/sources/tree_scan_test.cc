#include "sources/tree_scan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::sources {
namespace {

using testing::Cp;
using testing::FakeFileSystem;
using testing::Utf8;

class TreeScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_.AddFile("C:\\Music\\vesna.mp3");
    files_.AddFile("C:\\Music\\Kino\\kino.txt");
    files_.AddFile("C:\\Music\\Kino\\Zvezda\\kukushka.mp3");
    files_.AddFile("C:\\Music\\Kino\\Zvezda\\Thumbs.db");
    files_.AddFolder("C:\\Music\\DDT\\Osen'");
  }
  // The lines of a walk of C:\Music, in UTF-8.
  std::vector<std::string> Lines(TreeOptions options) {
    list::RenamingList list;
    scan_ = ScanTree("C:\\Music", {false, &converter_}, options, list, files_);
    for (std::size_t i = 0; i < list.LineCount(); ++i) EXPECT_EQ(list.FolderAt(i), "C:\\Music\\");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.LineCount(); ++i) lines.push_back(Utf8(list.LineAt(i)));
    return lines;
  }
  FakeFileSystem files_;
  convert::TableConverter converter_{/*no_dic=*/false, files_.Syntax()};
  TreeScan scan_;
};

TEST_F(TreeScanTest, FilesComeBeforeTheirFolderAndDeeperFoldersFirst) {
  TreeOptions options;
  options.subfolders = true;
  options.folder_names = true;
  EXPECT_EQ(Lines(options), (std::vector<std::string>{
                                "vesna.mp3=весна.mp3",
                                "Kino\\kino.txt=Kino\\кино.txt",
                                "Kino\\Zvezda\\kukushka.mp3=Kino\\Zvezda\\"
                                "кукушка.mp3",
                                "Kino\\Zvezda=Kino\\Звезда",
                                "Kino=Кино",
                                "DDT\\Osen'=DDT\\Осень",
                                "DDT=ДДТ",
                            }));
  EXPECT_EQ(scan_.files, 3u);
  EXPECT_EQ(scan_.folder_lines, (std::vector<std::size_t>{3, 4, 5, 6}));
  EXPECT_EQ(scan_.first_line, 0u);
  EXPECT_EQ(scan_.end_line, 7u);
}

TEST_F(TreeScanTest, EachOptionAlone) {
  TreeOptions subfolders;
  subfolders.subfolders = true;
  EXPECT_EQ(Lines(subfolders), (std::vector<std::string>{
                                   "vesna.mp3=весна.mp3",
                                   "Kino\\kino.txt=Kino\\кино.txt",
                                   "Kino\\Zvezda\\kukushka.mp3=Kino\\Zvezda\\кукушка.mp3",
                               }));
  EXPECT_TRUE(scan_.folder_lines.empty());

  TreeOptions folder_names;
  folder_names.folder_names = true;
  EXPECT_EQ(Lines(folder_names), (std::vector<std::string>{
                                     "vesna.mp3=весна.mp3",
                                     "Kino=Кино",
                                     "DDT=ДДТ",
                                 }));
}

TEST_F(TreeScanTest, HiddenSystemAndProgramFoldersArePassedOverWithAllInThem) {
  files_.AddFile("Hidden\\zima.mp3");
  files_.SetAttributes("Hidden", testing::kHidden);
  files_.AddFile("Sys\\zima.mp3");
  files_.SetAttributes("Sys", testing::kSystem);
  files_.AddFile("Tools\\zima.exe");
  files_.MarkProgramFolder("Tools");
  TreeOptions options;
  options.subfolders = true;
  options.folder_names = true;
  for (const std::string& line : Lines(options)) {
    EXPECT_EQ(line.find("Hidden"), std::string::npos) << line;
    EXPECT_EQ(line.find("Sys"), std::string::npos) << line;
    EXPECT_EQ(line.find("Tools"), std::string::npos) << line;
  }
}

TEST_F(TreeScanTest, TheCurrentFolderAndTheProgramsOwnAreWalkedButNeverRenamed) {
  files_.SetCurrentFolder("C:\\Music\\Kino");
  files_.SetOwnPath("C:\\Music\\DDT\\zuleko.exe");
  TreeOptions options;
  options.subfolders = true;
  options.folder_names = true;
  const std::vector<std::string> lines = Lines(options);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Kino=Кино"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DDT=ДДТ"), 0);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Kino\\Zvezda=Kino\\Звезда"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DDT\\Osen'=DDT\\Осень"), 1);
}

}  // namespace
}  // namespace zuleko::sources
