/*
 * Checks which files ScanFolder lists, in what order, and how it forms their lines, against a fake
 * file system. Each case puts files into files_, changes options_ where it needs to, and calls
 * Scan, which runs ScanFolder into a new list and returns every line with its folder joined on.
 * What ScanFolder itself returned stays in result_ until the next call replaces it.
 */
#include "sources/folder_scan.h"

#include <gtest/gtest.h>

#include "list/pair_line.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::sources {
namespace {

using testing::Cp;
using testing::FakeFileSystem;

class FolderScanTest : public ::testing::Test {
 protected:
  // The lines, each as its paths lie: its folder in front of its names.
  std::vector<std::string> Scan(const std::string& folder) {
    list::RenamingList list;
    result_ = ScanFolder(folder, options_, list, files_);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < list.LineCount(); ++i) {
      const std::string_view line = list.LineAt(i);
      // The list keeps the folder apart from the names, so it goes in front of both halves here:
      // "C:\Music\" and "vesna.mp3=весна.mp3" give "C:\Music\vesna.mp3=C:\Music\весна.mp3".
      const std::string& prefix = list.FolderAt(i);
      lines.push_back(prefix + std::string(list::OldPartOf(line)) + "=" + prefix +
                      std::string(list::NewPartOf(line)));
    }
    return lines;
  }
  // Has to stay declared before the converters, which take their syntax from it while they are
  // built; options_ in turn points at converter_.
  FakeFileSystem files_;
  convert::TableConverter converter_{/*no_dic=*/false, files_.Syntax()};
  convert::TableConverter converter_without_dictionary_{/*no_dic=*/true, files_.Syntax()};
  ScanOptions options_{false, &converter_};
  ScanResult result_;
};

TEST_F(FolderScanTest, ListsThePlainFilesOfOneFolderOnly) {
  files_.AddFile("C:\\Music\\vesna.mp3");
  files_.AddFile("C:\\Music\\Sub\\zima.mp3");
  files_.AddFile("C:\\Music\\hidden.mp3", "", testing::kHidden);
  files_.AddFile("C:\\Music\\system.mp3", "", testing::kSystem);
  files_.AddFile("C:\\Music\\leto.mp3", "", testing::kReadOnly);
  // leto.mp3 was added last but comes first, as lines follow the order of the names. Read-only
  // keeps no file out, and the folder is written as the caller spelled it.
  EXPECT_EQ(Scan("c:\\music"),
            (std::vector<std::string>{Cp("c:\\music\\leto.mp3=c:\\music\\лето.mp3"),
                                      Cp("c:\\music\\vesna.mp3=c:\\music\\весна.mp3")}));
}

TEST_F(FolderScanTest, TheExclusionListMatchesAnywhereInTheLowerCasedName) {
  for (const char* excluded :
       {"Desktop.ini", "THUMBS.DB", "Folder.jpg", "Outro folder.mp3", "desktop.ini.bak",
        "zuleko.exe", "Zuleko.ini", "a.b.Folder.mp3", "live.thumbs.db"}) {
    files_.AddFile(std::string("C:\\Music\\") + excluded);
  }
  // Near misses, which must stay listed: folders.mp3 has an "s" where the excluded names have a
  // dot, desktopini.mp3 has no dot at all, and thumbs.d stops one letter short.
  files_.AddFile("C:\\Music\\folders.mp3");
  files_.AddFile("C:\\Music\\desktopini.mp3");
  files_.AddFile("C:\\Music\\thumbs.d");
  EXPECT_EQ(Scan("C:\\Music"),
            (std::vector<std::string>{Cp("C:\\Music\\desktopini.mp3=C:\\Music\\десктопини.mp3"),
                                      Cp("C:\\Music\\folders.mp3=C:\\Music\\фолдерс.mp3"),
                                      Cp("C:\\Music\\thumbs.d=C:\\Music\\тхумбс.d")}));
}

TEST_F(FolderScanTest, NoFiltListsExcludedNamesButNeverHiddenOnes) {
  files_.AddFile("C:\\Music\\Folder.jpg");
  files_.AddFile("C:\\Music\\desktop.ini", "", testing::kHidden);
  options_.no_filt = true;
  EXPECT_EQ(Scan("C:\\Music"),
            std::vector<std::string>{Cp("C:\\Music\\Folder.jpg=C:\\Music\\Фолдер.jpg")});
}

TEST_F(FolderScanTest, TheProgramFileIsExcludedByNameEvenWithoutADot) {
  files_.SetOwnPath(std::string("C:\\Tools\\ZuLeKo"));
  files_.AddFile("C:\\Tools\\ZuLeKo");
  files_.AddFile("C:\\Tools\\vesna");
  EXPECT_EQ(Scan("C:\\Tools"), std::vector<std::string>{Cp("C:\\Tools\\vesna=C:\\Tools\\весна")});
  options_.no_filt = true;
  EXPECT_EQ(Scan("C:\\Tools").size(), 3u);  // zuleko.exe too
}

TEST_F(FolderScanTest, NoDicCountsAsItStandsWhenTheScanRuns) {
  files_.AddFile("C:\\Music\\noch.mp3");
  options_.converter = &converter_without_dictionary_;
  EXPECT_EQ(Scan("C:\\Music"),
            std::vector<std::string>{Cp("C:\\Music\\noch.mp3=C:\\Music\\ноч.mp3")});
}

TEST_F(FolderScanTest, AnEmptyFolderMeansTheCurrentOneWithBareNames) {
  files_.AddFile("C:\\Work\\vesna.mp3");
  EXPECT_EQ(Scan(""), std::vector<std::string>{Cp("vesna.mp3=весна.mp3")});
}

TEST_F(FolderScanTest, ARootFolderGetsASecondSeparator) {
  files_.AddFile("D:\\vesna.mp3");
  // A separator is added without a look at how the folder ends, so "d:\" gives a prefix with two
  // of them.
  EXPECT_EQ(Scan("d:\\"), std::vector<std::string>{Cp("d:\\\\vesna.mp3=d:\\\\весна.mp3")});
}

TEST_F(FolderScanTest, TheUndoFileIsPassedOverInAnyLetterCase) {
  files_.AddFile(Cp("C:\\Music\\Старые имена.txt"));
  files_.AddFile(Cp("C:\\Pop\\СТАРЫЕ ИМЕНА.TXT"));
  EXPECT_TRUE(Scan("C:\\Music").empty());
  EXPECT_TRUE(Scan("C:\\Pop").empty());
}

TEST_F(FolderScanTest, NamesHoldingAnEqualsSignAreLeftOutAndSaidSoFoldersAreNot) {
  files_.AddFile("C:\\Music\\a=b.mp3");
  files_.AddFile("C:\\Music\\a.mp3");
  files_.AddFile("C:\\x=y\\a.mp3");
  EXPECT_EQ(Scan("C:\\Music"), std::vector<std::string>{Cp("C:\\Music\\a.mp3=C:\\Music\\а.mp3")});
  // A line is split at its "=", so such a name could not be told from a pair. It is reported with
  // its folder in front.
  EXPECT_EQ(result_.left_out, std::vector<std::string>{"C:\\Music\\a=b.mp3"});
  // The folder stands beside the lines, so its "=" splits none of them.
  EXPECT_EQ(Scan("C:\\x=y"), std::vector<std::string>{Cp("C:\\x=y\\a.mp3=C:\\x=y\\а.mp3")});
  // The second scan starts a new report: a=b.mp3 from the first must not linger.
  EXPECT_TRUE(result_.left_out.empty());
}

TEST_F(FolderScanTest, AMissingFolderAddsNothing) { EXPECT_TRUE(Scan("C:\\Nowhere").empty()); }

}  // namespace
}  // namespace zuleko::sources
