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
  // Applies the lines in the folder `base`; the first `given_back` of them
  // as if loaded from an undo file given back.
  ApplyOutcome Apply(std::initializer_list<std::string> lines, const std::string& base = "",
                     std::size_t given_back = 0) {
    list::RenamingList list;
    const list::LineTag tag{list.AddFolder(base)};
    for (const std::string& line : lines) list.AddLine(line, tag);
    return ApplyList(list, PlanRun(list, given_back, base, files_), files_);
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

TEST_F(ApplyListTest, RelativeLinesLieInTheirFolderAndAbsoluteOnesStandAsTheyAre) {
  files_.AddFile("C:\\Music\\Sub\\a.mp3", "below");
  files_.AddFile("C:\\Work\\Sub\\a.mp3", "current");
  files_.AddFile("D:\\Other\\c.mp3", "absolute");
  Apply({"Sub\\a.mp3=Sub\\b.mp3", "D:\\Other\\c.mp3=D:\\Other\\d.mp3"}, "c:\\music\\");
  EXPECT_EQ(files_.ContentOf("C:\\Music\\Sub\\b.mp3"), "below");
  EXPECT_EQ(files_.ContentOf("C:\\Work\\Sub\\a.mp3"), "current");
  EXPECT_EQ(files_.ContentOf("D:\\Other\\d.mp3"), "absolute");
}

TEST_F(ApplyListTest, ADriveRelativeFolderIsTheDrivesCurrentOneNeverItsRoot) {
  files_.AddFile("C:\\Work\\vesna.mp3", "current");
  files_.AddFile("C:\\vesna.mp3", "root");
  const ApplyOutcome outcome = Apply({Cp("vesna.mp3=весна.mp3")}, "C:");
  EXPECT_EQ(outcome.moved.size(), 1u);
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Work\\весна.mp3")), "current");
  EXPECT_EQ(files_.ContentOf("C:\\vesna.mp3"), "root");
}

TEST_F(ApplyListTest, LinesBelowTheirFolderReachItsSubfoldersAndSeeAFolderRenamedBeforeThem) {
  files_.AddFile("C:\\Music\\Kino\\Zvezda\\a.mp3", "a");
  files_.AddFile("C:\\Music\\Kino\\b.mp3", "b");
  const ApplyOutcome outcome =
      Apply({"Kino\\Zvezda\\a.mp3=Kino\\Zvezda\\1.mp3", "Kino\\Zvezda=Kino\\Star",
             "Kino\\Zvezda\\1.mp3=Kino\\Zvezda\\2.mp3", "Kino\\b.mp3=Kino\\3.mp3"},
            "C:\\Music\\");
  EXPECT_EQ(outcome.lines, (std::vector<LineOutcome>{LineOutcome::kMoved, LineOutcome::kMoved,
                                                     LineOutcome::kFailed, LineOutcome::kMoved}));
  EXPECT_EQ(files_.ContentOf("C:\\Music\\Kino\\Star\\1.mp3"), "a");
  EXPECT_EQ(files_.ContentOf("C:\\Music\\Kino\\3.mp3"), "b");
}

// Lines that would take a file out of its folder or bring one in, as a
// planted undo file might hold them: none is tried, whatever exists.
class LinesBetweenFolders : public ::testing::TestWithParam<const char*> {};

TEST_P(LinesBetweenFolders, AreNeverCarriedOut) {
  FakeFileSystem fake;
  for (const char* path : {"C:\\Music\\a.mp3", "C:\\Music\\d\\payload.txt",
                           "C:\\Music\\outside\\secret.txt", "C:\\Music\\c.mp3"}) {
    fake.AddFile(path);
  }
  fake.AddFolder("C:\\Music\\x");
  fake.AddFolder("C:\\Other");
  list::RenamingList list;
  list.AddLine(GetParam(), {list.AddFolder("c:\\music\\")});
  const RunPlan plan = PlanRun(list, 1, "c:\\music\\", fake);
  EXPECT_EQ(plan.lines[0], LinePlan::kAnotherFolder);
  ApplyList(list, plan, fake);
  EXPECT_TRUE(fake.renames().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LinesBetweenFolders,
                         ::testing::Values("d\\payload.txt=outside\\moved-here.txt",
                                           "outside\\secret.txt=d\\grabbed.txt",
                                           "c:\\music\\a.mp3=b.mp3", "c.mp3=c:\\other\\d.mp3",
                                           "c:\\music\\a.mp3=c:\\other\\a.mp3",
                                           "a.mp3=x/b.mp3",  // "/" separates folders too
                                           "x/../a.mp3=b.mp3"));

// A new name this run made obeys the rules of a name typed in the
// question: one longer than a file system keeps is passed over. A
// given-back line puts an old name back, whatever its length.
TEST(PlanOfNewNames, ANameLongerThanAFileSystemKeepsIsPassedOverUnlessGivenBack) {
  FakeFileSystem fake;
  const std::string longest(255, 'a');
  const struct {
    std::string line;
    LinePlan own;
  } cases[] = {
      {"a.mp3=" + longest + "a", LinePlan::kNewNameTooLong},
      {"a.mp3=" + longest, LinePlan::kMove},
      {Cp("starye imena.mp3=старые имена.mp3"), LinePlan::kMove},
  };
  for (const auto& [line, own] : cases) {
    for (const std::size_t given_back : {0, 1}) {
      list::RenamingList list;
      list.AddLine(line, {list.AddFolder("c:\\music\\")});
      EXPECT_EQ(PlanRun(list, given_back, "c:\\music\\", fake).lines[0],
                given_back ? LinePlan::kMove : own)
          << line << (given_back ? " given back" : "");
    }
  }
}

TEST_F(ApplyListTest, AGivenBackLineWhoseFileBearsItsOldNameIsSettled) {
  // A run stopped half way: "old" was never moved to "new", so giving back
  // finds "old" there and "new" gone. Without a file on either side it fails.
  files_.AddFile("C:\\Work\\old", "old name already");
  const ApplyOutcome outcome = Apply({"new=old", "other=gone"}, "", 2);
  EXPECT_EQ(outcome.lines, (std::vector<LineOutcome>{LineOutcome::kSettled, LineOutcome::kFailed}));
  EXPECT_EQ(outcome.settled, 1u);
  ASSERT_EQ(outcome.failed.size(), 1u);
  EXPECT_EQ(outcome.failed[0].line, 1u);
  EXPECT_EQ(outcome.failed[0].result, platform::RenameResult::kSourceMissing);

  // The same in a renaming run is a failure: it names a file that is gone.
  FakeFileSystem renaming;
  renaming.AddFile("C:\\Work\\old");
  list::RenamingList list;
  list.AddLine("new=old");
  EXPECT_EQ(ApplyList(list, PlanRun(list, 0, "", renaming), renaming).lines[0],
            LineOutcome::kFailed);
}

TEST_F(ApplyListTest, ALineIsSettledBeforeALineOfAnEarlierRunMovesItsFileOn) {
  // A second run stopped before "b" became "C"; the first run's line then
  // takes "b" back to "a". The second run's line is settled as it is reached.
  files_.AddFile("C:\\Work\\b", "b");
  const ApplyOutcome outcome = Apply({"C=b", "b=a"}, "", 2);
  EXPECT_EQ(outcome.lines, (std::vector<LineOutcome>{LineOutcome::kSettled, LineOutcome::kMoved}));
  EXPECT_EQ(files_.ContentOf("C:\\Work\\a"), "b");
}

TEST_F(ApplyListTest, ALineIsSettledWhenALaterLineBringsItsFileBack) {
  // Two lines for one old name, as a stopped give-back leaves them: the first
  // finds nothing, the second brings the file back.
  files_.AddFile("C:\\Work\\T", "t");
  const ApplyOutcome outcome = Apply({"N=o", "T=o"}, "", 2);
  EXPECT_EQ(outcome.lines, (std::vector<LineOutcome>{LineOutcome::kSettled, LineOutcome::kMoved}));
  EXPECT_EQ(files_.ContentOf("C:\\Work\\o"), "t");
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
  Apply({Cp("a=b.mp3=а=б.mp3"), "=", "=x", "Sub=", "abc"}, "c:\\work\\", 5);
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
