// Choosing in the question: rows left out, names corrected, names taken.
#include <gtest/gtest.h>

#include "control/messages.h"
#include "control/new_name_check.h"
#include "control/run.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using platform::RenameAnswer;
using testing::Cp;
using testing::FakeConversation;
using testing::FakeFileSystem;
using testing::kUndoNameCp1251;
using testing::Utf8;

// Where a run over C:\Music leaves its undo file; passing this path as the argument gives the
// names back.
const std::string kUndoFile = "C:\\Music\\" + kUndoNameCp1251;

// A yes with the user's changes. `left_out` holds the rows to untick and `corrected` pairs a row
// with its new name, both counted from 0 in the order the question shows them.
RenameAnswer Yes(std::vector<std::size_t> left_out,
                 std::vector<platform::CorrectedName> corrected = {}, bool may_ask_again = true) {
  return {true, std::move(left_out), std::move(corrected), may_ask_again};
}

// Runs the whole program against a fake folder and a fake user. Answers must be queued before the
// run that asks for them. Files and conversation live as long as the test, so a second Run finds
// the undo file and the names the first one left.
class ChoosingTest : public ::testing::Test {
 protected:
  // Each file holds its own old name as content, so ContentOf on a new name tells which file ended
  // up there.
  void SetUp() override {
    for (const char* name : {"leto.mp3", "vesna.mp3", "zima.mp3", "osen.mp3"}) {
      files_.AddFile(std::string("C:\\Music\\") + name, name);
    }
  }
  int Run(std::vector<std::string> arguments) {
    std::vector<Argument> converted(arguments.begin(), arguments.end());
    return RunAndReport(converted, conventions_, files_, conversation_);
  }
  // Only the warning boxes, in the order shown, turned into UTF-8 so that they compare with the
  // literals in this source.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> texts;
    for (const auto& box : conversation_.boxes()) {
      if (box.kind == platform::BoxKind::kWarning) texts.push_back(Utf8(box.text));
    }
    return texts;
  }
  std::string Summary() const {
    return conversation_.outcomes().empty() ? "<none>"
                                            : Utf8(conversation_.outcomes().back().summary);
  }

  // The Windows program's, as the fake file system is Windows-like.
  Conventions conventions_ = WindowsProgramConventions();
  FakeFileSystem files_;
  FakeConversation conversation_;
};

// The rows are in the characters' order: leto, osen, vesna, zima.
TEST_F(ChoosingTest, RowsLeftOutAreNeitherMovedNorRecordedAndCorrectedOnesAreRecordedAsDone) {
  // Leaves out osen and vesna, and gives leto a name of the user's own; zima keeps the proposed
  // one.
  conversation_.QueueAnswer(Yes({1, 2}, {{0, Cp("Летом.mp3")}}));
  EXPECT_EQ(Run({"/nocap", "C:\\Music"}), 0);
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\Летом.mp3")), "leto.mp3");
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\зима.mp3")), "zima.mp3");
  EXPECT_TRUE(files_.Exists("C:\\Music\\osen.mp3"));
  EXPECT_TRUE(files_.Exists("C:\\Music\\vesna.mp3"));
  EXPECT_EQ(files_.renames().size(), 2u);
  // The lines stand in reverse row order, zima before leto, and each holds the name the file
  // really got: "Летом.mp3", as corrected.
  EXPECT_EQ(files_.ContentOf(kUndoFile), Cp("zima.mp3=зима.mp3\r\nleto.mp3=Летом.mp3\r\n"));
  // The total counts the ticked rows only, so it is 2 of 2 and not 2 of 4; the rows left out are
  // counted apart.
  EXPECT_EQ(Summary(), "Переименовано файлов: 2 из 2; пропущено: 2.");

  // Given back, exactly the files that moved get their names back.
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({kUndoFile}), 0);
  for (const char* name : {"leto.mp3", "vesna.mp3", "zima.mp3", "osen.mp3"}) {
    EXPECT_EQ(files_.ContentOf(std::string("C:\\Music\\") + name), name);
  }
  // The fake's log runs on across both runs: two renames there and two back. A try at a file that
  // never moved would make it longer.
  EXPECT_EQ(files_.renames().size(), 4u);
}

TEST_F(ChoosingTest, ACorrectedNameIsNotCapitalisedAgain) {
  // Without /nocap the proposed names are capitalised, as "Зима.Mp3" below shows. The typed name
  // for row 2 (vesna) must keep its small letters.
  conversation_.QueueAnswer(Yes({}, {{2, Cp("весна в городе.mp3")}}));
  EXPECT_EQ(Run({"C:\\Music"}), 0);
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\весна в городе.mp3")), "vesna.mp3");
  EXPECT_TRUE(files_.Exists(Cp("C:\\Music\\Зима.Mp3")));
}

TEST_F(ChoosingTest, ARefusedCorrectionIsSaidAndAskedAgainWithTheUsersChoices) {
  struct Case {
    std::string typed;
    NameProblem problem;
  };
  // One typed name for each rule. The undo file's name is refused in any letter case, and 256
  // characters are one more than a name may have. "zima.mp3" is taken because row 2 is left out
  // and so keeps its name; "весна.mp3" because row 1 is to get it.
  const std::vector<Case> cases{{"", NameProblem::kEmpty},
                                {"a\\b.mp3", NameProblem::kSeparator},
                                {"a/b.mp3", NameProblem::kSeparator},
                                {"a=b.mp3", NameProblem::kEqualsSign},
                                {"..", NameProblem::kDotName},
                                {".", NameProblem::kDotName},
                                {"старые ИМЕНА.txt", NameProblem::kUndoFileName},
                                {std::string(256, 'x'), NameProblem::kTooLong},
                                {"a\nb.mp3", NameProblem::kControlCharacter},
                                {"zima.mp3", NameProblem::kTaken},
                                {"весна.mp3", NameProblem::kTaken}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // New fakes for each case: renames, boxes and questions of one case would otherwise count in
    // the next.
    FakeFileSystem files;
    for (const char* name : {"leto.mp3", "vesna.mp3", "zima.mp3"}) {
      files.AddFile(std::string("C:\\Music\\") + name);
    }
    FakeConversation conversation;
    // Row 0 (leto) takes "весна.mp3", which row 1 (vesna) asks for too.
    conversation.QueueAnswer(Yes({2}, {{0, Cp(c.typed)}}));
    // The second question is declined, which ends the run; exactly two questions and no rename
    // then show that the refused name led to one new question and nothing else.
    conversation.QueueAnswer(false);
    std::vector<Argument> arguments{std::string("/nocap"), std::string("C:\\Music")};
    EXPECT_EQ(RunAndReport(arguments, WindowsProgramConventions(), files, conversation), 0);
    EXPECT_TRUE(files.renames().empty());
    ASSERT_EQ(conversation.asked_rows().size(), 2u);
    // Asked again as the user left it: the row left out unticked, the
    // correction in place.
    EXPECT_FALSE(conversation.asked_rows()[1][2].ticked);
    // The row holds both full paths around "=". The folder is in lower case although the argument
    // had capitals, and the refused name stands as typed.
    EXPECT_EQ(conversation.asked_rows()[1][0].line,
              Cp("c:\\music\\leto.mp3=c:\\music\\") + Cp(c.typed));
    // The reason is looked for inside the warning, as the box may say more than that. Both are
    // Windows-1251, so neither is converted.
    bool said = false;
    for (const auto& box : conversation.boxes()) {
      said = said || (box.kind == platform::BoxKind::kWarning &&
                      box.text.find(NameProblemReason(c.problem)) != std::string::npos);
    }
    EXPECT_TRUE(said);
  }
}

TEST_F(ChoosingTest, AnEditorsRefusedCorrectionEndsTheRunWithNothingRenamed) {
  conversation_.QueueAnswer(Yes({}, {{0, Cp("a=b.mp3")}}, /*may_ask_again=*/false));
  // This second yes must stay unused. If the question came back, it would be taken and files would
  // be renamed, which the checks below would notice.
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"C:\\Music"}), 0);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_FALSE(files_.Exists(kUndoFile));
  EXPECT_EQ(conversation_.asked_rows().size(), 1u);
  EXPECT_EQ(Summary(), "Ничего не переименовано.");
}

TEST_F(ChoosingTest, ANameWithoutAWindows1251FormIsRefused) {
  // No value in place of the name stands for typed text that the code page cannot express. The
  // other rows are in order, yet none of them is renamed either.
  conversation_.QueueAnswer(Yes({}, {{0, std::nullopt}}));
  EXPECT_EQ(Run({"C:\\Music"}), 0);
  EXPECT_TRUE(files_.renames().empty());
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("Windows-1251"), std::string::npos);
}

TEST_F(ChoosingTest, ATakenNameIsOfferedUntickedAndNotRenamedOnAPlainYes) {
  // The fake ignores letter case, so this file holds the name proposed for zima.mp3, "зима.mp3".
  // It needs no new name itself, so five files give only four rows.
  files_.AddFile(Cp("C:\\Music\\Зима.mp3"), "other");
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"/nocap", "C:\\Music"}), 0);
  ASSERT_EQ(conversation_.asked_rows().size(), 1u);
  const auto& rows = conversation_.asked_rows()[0];
  ASSERT_EQ(rows.size(), 4u);
  // Row 3 is zima. A plain yes takes the ticks as they were offered, so this row is passed over
  // without a try, and the outcome lists no failure.
  EXPECT_FALSE(rows[3].ticked);
  EXPECT_EQ(Utf8(rows[3].reason), "имя занято");
  EXPECT_TRUE(rows[0].ticked);
  EXPECT_EQ(rows[0].reason, "");
  EXPECT_EQ(files_.ContentOf(Cp("C:\\Music\\Зима.mp3")), "other");
  EXPECT_TRUE(files_.Exists("C:\\Music\\zima.mp3"));
  // Three counts side by side: the ticked rows, the file that already bears its name (Зима.mp3),
  // and the row left unticked.
  EXPECT_EQ(Summary(), "Переименовано файлов: 3 из 3; 1 файл уже назван так; пропущено: 1.");
  EXPECT_TRUE(conversation_.outcomes().back().failures.empty());
}

TEST_F(ChoosingTest, ANameFreedByAnEarlierRowIsNotTaken) {
  // b.mp3 may take the name a.mp3 leaves, since a.mp3 moves first.
  FakeFileSystem files;
  files.AddFile("C:\\M\\a.mp3");
  files.AddFile("C:\\M\\b.mp3");
  FakeConversation conversation;
  // Row 0 moves a.mp3 away and row 1 then takes its name. A check against the files as they stand
  // before the run would refuse the second name.
  conversation.QueueAnswer(Yes({}, {{0, Cp("x.mp3")}, {1, Cp("a.mp3")}}));
  std::vector<Argument> arguments{std::string("/nocap"), std::string("C:\\M")};
  EXPECT_EQ(RunAndReport(arguments, WindowsProgramConventions(), files, conversation), 0);
  EXPECT_TRUE(files.Exists("C:\\M\\x.mp3"));
  EXPECT_TRUE(files.Exists("C:\\M\\a.mp3"));
  // a.mp3 exists before and after the run, so it is the missing b.mp3 that shows the second move
  // took place.
  EXPECT_FALSE(files.Exists("C:\\M\\b.mp3"));
}

TEST_F(ChoosingTest, AQuestionThatGivesBackSaysSoAboveTheRows) {
  // This first run only serves to write the undo file that the second one is given.
  conversation_.QueueAnswer(true);
  EXPECT_EQ(Run({"/nocap", "C:\\Music"}), 0);
  // The fake keeps the question's rows; the give-back line is checked
  // through a conversation that looks at the question itself.
  class GiveBackSeen : public FakeConversation {
   public:
    // Notes the give-back line, then leaves the answer to the base class, so that queued answers
    // work as usual.
    RenameAnswer AskToRename(const platform::RenameQuestion& question) override {
      give_back = question.give_back;
      return FakeConversation::AskToRename(question);
    }
    std::string give_back;
  } seen;
  seen.QueueAnswer(true);
  std::vector<Argument> arguments{kUndoFile};
  // The fixture's files are used again, since they hold the undo file, but with the conversation
  // that looks at the question.
  EXPECT_EQ(RunAndReport(arguments, conventions_, files_, seen), 0);
  EXPECT_EQ(Utf8(seen.give_back), "Вернуть старые имена из файла c:\\music\\Старые имена.txt");
}

// The accepted side of the limits: names that hold dots without being "." or "..", a single
// letter, and 255 characters, one fewer than the length refused above.
TEST(CheckNewName, AcceptsOrdinaryNames) {
  for (const std::string& name :
       std::vector<std::string>{"a", "Весна.mp3", "...mp3", "x..y", std::string(255, 'x')}) {
    EXPECT_EQ(CheckNewName(Cp(name)), NameProblem::kNone) << name;
  }
}

}  // namespace
}  // namespace zuleko::control
