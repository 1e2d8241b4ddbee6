/*
 * Checks how ScanTree walks a folder tree: the order of its lines, which folders it enters, which
 * it offers for renaming, and what it reports about the rest. SetUp builds a small tree under
 * C:\Music, cases add to it or mark parts of it, and Lines walks it and returns the lines in
 * UTF-8, leaving the walk's report in scan_. The case about repeated folders calls ScanTree
 * itself, because its walks must share one list and one RunFolders.
 */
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
    // On the exclusion list, so a full walk counts three files though four are added here.
    files_.AddFile("C:\\Music\\Kino\\Zvezda\\Thumbs.db");
    files_.AddFolder("C:\\Music\\DDT\\Osen'");
  }
  // The lines of a walk of C:\Music, in UTF-8.
  std::vector<std::string> Lines(TreeOptions options) {
    list::RenamingList list;
    scan_ = ScanTree("C:\\Music", {false, &converter_}, options, list, files_);
    // Every line stands beside the top folder, however deep its file lies; the way down from there
    // is part of both names, as in "Kino\kino.txt=Kino\кино.txt".
    for (std::size_t i = 0; i < list.LineCount(); ++i) EXPECT_EQ(list.FolderAt(i), "C:\\Music\\");
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.LineCount(); ++i) lines.push_back(Utf8(list.LineAt(i)));
    return lines;
  }
  FakeFileSystem files_;
  convert::TableConverter converter_{/*no_dic=*/false, files_.Syntax()};
  TreeScan scan_;
};

// The order lets the lines be carried out from first to last: were Kino renamed first, the old
// path "Kino\kino.txt" would no longer exist when its own line came up. So each folder follows all
// that lies in it.
TEST_F(TreeScanTest, FilesComeBeforeTheirFolderAndDeeperFoldersFirst) {
  TreeOptions options;
  options.subfolders = true;
  options.folder_names = true;
  EXPECT_EQ(Lines(options), (std::vector<std::string>{
                                "vesna.mp3=весна.mp3",
                                "DDT\\Osen'=DDT\\Осень",
                                "DDT=ДДТ",
                                "Kino\\kino.txt=Kino\\кино.txt",
                                "Kino\\Zvezda\\kukushka.mp3=Kino\\Zvezda\\"
                                "кукушка.mp3",
                                "Kino\\Zvezda=Kino\\Звезда",
                                "Kino=Кино",
                            }));
  EXPECT_EQ(scan_.files, 3u);
  // Indexes into the list, counted from 0: Osen' at 1, DDT at 2, Zvezda at 5 and Kino at 6. With
  // the three files that makes seven lines, and end_line is one past the last.
  EXPECT_EQ(scan_.folder_lines, (std::vector<std::size_t>{1, 2, 5, 6}));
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
  // Without subfolders the walk names the folders directly under the top but does not go into
  // them, so neither Osen' nor Zvezda appears.
  EXPECT_EQ(Lines(folder_names), (std::vector<std::string>{
                                     "vesna.mp3=весна.mp3",
                                     "DDT=ДДТ",
                                     "Kino=Кино",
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
  // Only the folder itself and those above it are kept; a folder below the current one is still
  // renamed.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Kino\\Zvezda=Kino\\Звезда"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "DDT\\Osen'=DDT\\Осень"), 1);
}

// Known by identity, not by spelling: the current folder and the program's
// own, named through ".." or in another letter case, and every folder above
// them, are walked but never renamed.
TEST_F(TreeScanTest, FoldersKeptAreKnownWhateverTheirSpelling) {
  files_.AddFolder("C:\\Music\\Kino\\Zvezda\\Live");
  // Through ".." and other letter cases this is C:\Music\Kino\Zvezda\Live, and the program's path
  // below lies in C:\Music\DDT\Osen'. Both folders and their parents must therefore get no line.
  files_.SetCurrentFolder("C:\\Music\\DDT\\..\\kino\\zvezda\\live");
  files_.SetOwnPath("c:\\music\\ddt\\osen'\\..\\OSEN'\\zuleko.exe");
  TreeOptions options{true, true};
  const std::vector<std::string> lines = Lines(options);
  for (const char* kept :
       {"Kino=Кино", "Kino\\Zvezda=Kino\\Звезда", "DDT=ДДТ", "DDT\\Osen'=DDT\\Осень"}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kept), 0) << kept;
  }
  // rfind with position 0 can match only at the start of the line, so this says that no line
  // renames Live, whatever its new name would be.
  for (const std::string& line : lines) EXPECT_NE(line.rfind("Kino\\Zvezda\\Live=", 0), 0u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Kino\\Zvezda\\kukushka.mp3=Kino\\Zvezda\\кукушка.mp3"),
            1);
}

// One run lists a folder once, however many of its walks reach it: a folder
// given twice, or inside another walked, adds its files once.
TEST_F(TreeScanTest, AFolderListedAlreadyByTheRunIsNotListedAgain) {
  list::RenamingList list;
  // Shared by the three walks below, so that each knows what the earlier ones listed. The second
  // member starts empty, as nothing has been listed yet.
  RunFolders run{FoldersNeverRenamed(files_), {}};
  const TreeScan inner =
      ScanTree("C:\\Music\\Kino", {false, &converter_}, {true, true}, list, files_, run);
  EXPECT_EQ(inner.files, 2u);
  // The same folder in another letter case and with a separator at its end is still known, and the
  // walk adds an empty range of lines.
  const TreeScan again =
      ScanTree("c:\\music\\kino\\", {false, &converter_}, {true, true}, list, files_, run);
  EXPECT_TRUE(again.listed_before);
  EXPECT_EQ(again.first_line, again.end_line);
  const TreeScan outer =
      ScanTree("C:\\Music", {false, &converter_}, {true, true}, list, files_, run);
  EXPECT_EQ(outer.files, 1u);  // vesna.mp3 alone: Kino's are listed
  // The walk stops at Kino, so Zvezda, though listed before as well, gets no entry of its own.
  ASSERT_EQ(outer.not_entered.size(), 1u);
  EXPECT_EQ(outer.not_entered[0].first, "Kino");
  EXPECT_EQ(outer.not_entered[0].second, NotEntered::kListedAlready);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.LineCount(); ++i) lines.push_back(Utf8(list.LineAt(i)));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Kino=Кино"), 0)
      << "a folder whose files another walk renames is never renamed by this one";
}

TEST_F(TreeScanTest, AFolderOnAnotherMountIsNotEntered) {
  files_.MarkMountRoot("C:\\Music\\Kino");
  const std::vector<std::string> lines = Lines({true, true});
  // Kino loses its own line as well as those of its files, while DDT beside it is handled as
  // usual.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"vesna.mp3=весна.mp3", "DDT\\Osen'=DDT\\Осень", "DDT=ДДТ"}));
  ASSERT_EQ(scan_.not_entered.size(), 1u);
  EXPECT_EQ(scan_.not_entered[0].first, "Kino");
  EXPECT_EQ(scan_.not_entered[0].second, NotEntered::kOtherMount);
}

// A folder that cannot be read is said, with its path below the top; the
// rest of the tree is walked.
TEST_F(TreeScanTest, AFolderThatCannotBeReadIsSaidAndTheRestWalked) {
  files_.DenyListingOf("C:\\Music\\Kino\\Zvezda");
  const std::vector<std::string> lines = Lines({true, false});
  EXPECT_EQ(lines,
            (std::vector<std::string>{"vesna.mp3=весна.mp3", "Kino\\kino.txt=Kino\\кино.txt"}));
  ASSERT_EQ(scan_.unread.size(), 1u);
  EXPECT_EQ(scan_.unread[0].first, "Kino\\Zvezda");
  EXPECT_EQ(scan_.unread[0].second, platform::FolderProblem::kNotPermitted);
}

// However few folders may be open at once, a deep walk lists every level:
// it closes the folders above and opens them again when it comes back.
TEST_F(TreeScanTest, ADeepTreeIsWalkedWhateverTheLimitOfOpenFolders) {
  // Twelve nested folders, p0 to p11, each with a file of its own and one in side. As side sorts
  // after the next p folder, the walk has to come back to each level from the deepest one, which
  // it can do under the limit only by opening folders again.
  std::string deep = "C:\\Music\\Kino";
  for (int level = 0; level < 12; ++level) {
    deep += "\\p" + std::to_string(level);
    files_.AddFile(deep + "\\a.mp3");
    files_.AddFile(deep + "\\side\\b.mp3");
  }
  files_.LimitOpenFolders(4);
  Lines({true, true});
  EXPECT_TRUE(scan_.unread.empty());
  // Three files from SetUp and two for each of the twelve levels, 27 in all: a level lost on the
  // way back would lower the count.
  EXPECT_EQ(scan_.files, 3u + 2 * 12);
  EXPECT_LE(files_.most_open_folders(), 4u);
}

}  // namespace
}  // namespace zuleko::sources
