#include "control/apply_list.h"

#include <gtest/gtest.h>

#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using testing::Cp;
using testing::FakeFileSystem;

class ApplyListTest : public ::testing::Test {
 protected:
  void Apply(std::initializer_list<std::string> lines, const std::string& base = "") {
    list::RenamingList list;
    for (const std::string& line : lines) list.AddLine(line);
    ApplyList(list, base, files_);
  }
  FakeFileSystem files_;
};

TEST_F(ApplyListTest, BareNamesMoveInTheBaseFolderOrTheCurrentOne) {
  files_.AddFile("C:\\Work\\vesna.mp3", "w");
  files_.AddFile("C:\\Music\\vesna.mp3", "m");
  Apply({Cp("vesna.mp3=весна.mp3")});
  Apply({Cp("vesna.mp3=весна.mp3")}, "c:\\music\\");
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Work\\весна.mp3")), "w");
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\весна.mp3")), "m");
  EXPECT_FALSE(files_.Exists("C:\\Work\\vesna.mp3"));
  EXPECT_FALSE(files_.Exists("C:\\Music\\vesna.mp3"));
}

TEST_F(ApplyListTest, OnlyTheOldPartDecidesWhetherTheBaseIsUsed) {
  files_.AddFile("C:\\Music\\a.mp3");
  files_.AddFile("C:\\Base\\c.mp3");
  files_.AddFolder("C:\\x");
  Apply({"c:\\music\\a.mp3=b.mp3", "c.mp3=c:\\x\\d.mp3"}, "c:\\base\\");
  EXPECT_TRUE(files_.Exists("C:\\Work\\b.mp3"));  // relative to the current folder
  ASSERT_EQ(files_.renames().size(), 2u);
  EXPECT_EQ(files_.renames()[1].from, "c:\\base\\c.mp3");
  EXPECT_EQ(files_.renames()[1].to, "c:\\base\\c:\\x\\d.mp3");
}

TEST_F(ApplyListTest, NeverReplacesAndGoesOnAfterAFailure) {
  files_.AddFile("C:\\Work\\a.mp3", "a");
  files_.AddFile("C:\\Work\\b.mp3", "b");
  Apply({"a.mp3=b.mp3", "b.mp3=c.mp3"});
  EXPECT_EQ(files_.ContentOf("C:\\Work\\a.mp3"), "a");
  EXPECT_EQ(files_.ContentOf("C:\\Work\\c.mp3"), "b");
  EXPECT_FALSE(files_.renames()[0].succeeded);
  EXPECT_TRUE(files_.renames()[1].succeeded);
}

TEST_F(ApplyListTest, TheOppositeOrderMovesBoth) {
  files_.AddFile("C:\\Work\\a.mp3", "a");
  files_.AddFile("C:\\Work\\b.mp3", "b");
  Apply({"b.mp3=c.mp3", "a.mp3=b.mp3"});
  EXPECT_EQ(files_.ContentOf("C:\\Work\\b.mp3"), "a");
  EXPECT_EQ(files_.ContentOf("C:\\Work\\c.mp3"), "b");
}

TEST_F(ApplyListTest, ASecondLineForTheSameFileFindsNothingToMove) {
  files_.AddFile("C:\\Work\\a.mp3");
  Apply({"a.mp3=b.mp3", "a.mp3=b.mp3"});
  EXPECT_TRUE(files_.Exists("C:\\Work\\b.mp3"));
  EXPECT_FALSE(files_.renames()[1].succeeded);
}

TEST_F(ApplyListTest, ALetterCaseOnlyChangeIsMade) {
  files_.AddFile(Cp("C:\\Work\\песня.mp3"));
  Apply({Cp("песня.mp3=Песня.mp3")});
  EXPECT_EQ(files_.StoredPath(Cp("C:\\Work\\песня.mp3")), Cp("C:\\Work\\Песня.mp3"));
}

TEST_F(ApplyListTest, LinesThatCannotBeTrustedMoveNothing) {
  // "a=b.mp3=а=б.mp3" was built for the file "a=b.mp3"; split at its first
  // "=", it would move the unrelated file "a".
  files_.AddFile("C:\\Work\\a", "unrelated");
  files_.AddFile("C:\\Work\\a=b.mp3");
  files_.AddFolder("C:\\Work\\Sub");
  Apply({Cp("a=b.mp3=а=б.mp3"), "=", "=x", "Sub=", "abc"}, "c:\\work\\");
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_EQ(files_.ContentOf("C:\\Work\\a"), "unrelated");
}

TEST_F(ApplyListTest, AFolderNamedByAHandEditedLineIsMovedLikeAFile) {
  files_.AddFile("C:\\Work\\Old\\song.mp3", "s");
  Apply({"c:\\work\\old=c:\\work\\new"});
  EXPECT_EQ(files_.ContentOf("C:\\Work\\New\\song.mp3"), "s");
}

}  // namespace
}  // namespace zuleko::control
