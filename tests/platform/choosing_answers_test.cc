// Reading what the user chose: row numbers typed, what zenity prints, and
// the lines a text editor leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/conversation/list_editor.h"
#include "platform/posix/conversation/row_numbers.h"
#include "platform/posix/conversation/zenity_steps.h"
#include "tests/support/hand_made_question.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::Cp;
using testing::HandMadeQuestion;
using testing::TestFolder;

// Typed numbers count from 1 and the rows returned from 0, sorted and without repeats: "4-6\t2"
// gives 3, 4, 5 and 1, stored as {1, 3, 4, 5}. One wrong number empties the rows, even if those
// before it were good, as "1 3-2" shows.
TEST(ReadRowNumbers, ReadsNumbersAndRangesAndNamesTheFirstWrongOne) {
  struct Case {
    const char* typed;
    // False means the text is not made of numbers at all, and then nothing is named as wrong; a
    // number out of range still leaves this true.
    bool numbers;
    std::vector<std::size_t> rows;
    const char* wrong;
  };
  const std::vector<Case> cases{
      {"3", true, {2}, ""},
      {" 1, 3 ", true, {0, 2}, ""},
      {"4-6\t2", true, {1, 3, 4, 5}, ""},
      {"2,2,1-2", true, {0, 1}, ""},
      {"0", true, {}, "0"},
      {"7", true, {}, "7"},
      {"1 3-2", true, {}, "3-2"},
      {"1-", true, {}, "1-"},
      {"-3", true, {}, "-3"},
      {"99999999999999999999", true, {}, "99999999999999999999"},
      {"", false, {}, ""},
      {"да", false, {}, ""},
      {"1 a", false, {}, ""},
      {"1;2", false, {}, ""},
  };
  for (const Case& c : cases) {
    const TypedRowNumbers read = ReadRowNumbers(c.typed, 6);
    EXPECT_EQ(read.numbers, c.numbers) << c.typed;
    EXPECT_EQ(read.rows, c.rows) << c.typed;
    EXPECT_EQ(read.wrong, c.wrong) << c.typed;
  }
}

TEST(ReadZenityChoice, ReadsOnlyTheExactPattern) {
  const std::string s = "\x1e";
  // Reads the optional unchecked, so it may only be given output that is expected to be accepted;
  // a name without a value shows as "?".
  const auto rows = [](const std::optional<std::vector<ChosenRow>>& chosen) {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (const ChosenRow& row : *chosen) out.emplace_back(row.row, row.new_name.value_or("?"));
    return out;
  };
  // Nothing printed is an accepted answer that keeps no row, unlike the refusals below, which have
  // no value.
  EXPECT_EQ(rows(ReadZenityChoice("", s, 3)).size(), 0u);
  EXPECT_EQ(rows(ReadZenityChoice("\n", s, 3)).size(), 0u);
  using Rows = std::vector<std::pair<std::size_t, std::string>>;
  // Each row prints its number, its name and its number again. Here rows 1 and 3 come back as 0
  // and 2, and the empty name stays an empty string instead of a missing one.
  EXPECT_EQ(rows(ReadZenityChoice("1" + s + "a|b" + s + "1" + s + "3" + s + "" + s + "3\n", s, 3)),
            (Rows{{0, "a|b"}, {2, ""}}));
  // A name may hold a line break; only the last one is zenity's.
  EXPECT_EQ(rows(ReadZenityChoice("2" + s + "a\nb" + s + "2\n", s, 3)), (Rows{{1, "a\nb"}}));
  for (const std::string& printed : {
           "1" + s + "a" + s + "2\n",                                // numbers differ
           "1" + s + "a" + s + "1" + s + "1" + s + "b" + s + "1\n",  // a row twice
           "2" + s + "a" + s + "2" + s + "1" + s + "b" + s + "1\n",  // out of order
           "4" + s + "a" + s + "4\n",                                // no such row
           "0" + s + "a" + s + "0\n",                                // no such row
           "1" + s + "a" + s + "2" + s + "b" + s + "2" + s + "1\n",  // a forged row
           "1" + s + "a" + s + "1" + s + "2",                        // cut short
           "x" + s + "a" + s + "x\n",                                // no number
       }) {
    EXPECT_FALSE(ReadZenityChoice(printed, s, 3).has_value()) << printed;
  }
}

// Rows in a folder whose name holds "=", as a line shows it.
const std::vector<testing::HandMadeRow> kRows{{"/m/a=b", "leto.mp3", "Лето.mp3"},
                                              {"/m/a=b", "vesna.mp3", "Весна.mp3"},
                                              {"/m/a=b", "zima.mp3", "Зима.mp3"}};

TEST(ListEditor, ALineDeletedIsLeftOutAndANewNameTypedIsCorrected) {
  const HandMadeQuestion question(kRows);
  EXPECT_EQ(EditorLines(question),
            "/m/a=b/leto.mp3=/m/a=b/Лето.mp3\n/m/a=b/vesna.mp3=/m/a=b/Весна.mp3\n"
            "/m/a=b/zima.mp3=/m/a=b/Зима.mp3\n");
  // The lines come in another order, with a CR, an empty line and no final break, and none of that
  // matters, because a row is found by its old path. Row 1 has no line and is left out, row 0 is
  // unchanged, and row 2 gets the new name without its folder.
  const EditedList read = ReadEditedLines(
      question, "/m/a=b/zima.mp3=/m/a=b/Снег.mp3\r\n\n/m/a=b/leto.mp3=/m/a=b/Лето.mp3");
  EXPECT_EQ(read.refusal, "");
  EXPECT_TRUE(read.answer.yes);
  EXPECT_FALSE(read.answer.may_ask_again);
  EXPECT_EQ(read.answer.left_out, std::vector<std::size_t>{1});
  ASSERT_EQ(read.answer.corrected.size(), 1u);
  EXPECT_EQ(read.answer.corrected[0].row, 2u);
  EXPECT_EQ(read.answer.corrected[0].name, Cp("Снег.mp3"));
}

TEST(ListEditor, AChangedFolderOrAHostileNameIsHandedOnWhole) {
  const HandMadeQuestion question(kRows);
  // The folder itself holds an equals sign, so the first one in a line does not mark the split.
  // With the row's own folder in front only the name is handed on, as "x=y.mp3"; with another
  // folder the whole path is. U+263A is not in CP1251, so that correction has no name.
  const EditedList read = ReadEditedLines(question,
                                          "/m/a=b/leto.mp3=/elsewhere/Лето.mp3\n"
                                          "/m/a=b/vesna.mp3=/m/a=b/x=y.mp3\n"
                                          "/m/a=b/zima.mp3=/m/a=b/a\u263Ab\n");
  ASSERT_EQ(read.answer.corrected.size(), 3u);
  EXPECT_EQ(read.answer.corrected[0].name, Cp("/elsewhere/Лето.mp3"));
  EXPECT_EQ(read.answer.corrected[1].name, Cp("x=y.mp3"));
  EXPECT_FALSE(read.answer.corrected[2].name.has_value());
}

TEST(ListEditor, ALineThatIsNoRowsRefusesTheWholeAnswer) {
  const HandMadeQuestion question(kRows);
  for (const char* edited : {"/m/a=b/other.mp3=/m/a=b/x.mp3\n",
                             "/m/a=b/leto.mp3=/m/a=b/Лето.mp3\n/m/a=b/leto.mp3=/m/a=b/Лето.mp3\n",
                             "/m/a=b/leto.mp3\n"}) {
    const EditedList read = ReadEditedLines(question, edited);
    EXPECT_FALSE(read.answer.yes) << edited;
    EXPECT_EQ(read.refusal.rfind("Ничего не переименовано: этой строки не было в списке: ", 0), 0u)
        << edited;
  }
  // A row whose line would break in two is never handed to an editor.
  EXPECT_FALSE(EditorLines(HandMadeQuestion({{"/m", "a\nb.mp3", "А.mp3"}})).has_value());
}

// Sets an environment variable for the length of a test.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may overwrite or free the storage getenv points
    // to.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    // Unset and empty are different states, so a variable that did not exist is removed again.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ListEditor, TheEditorNamedByVisualEditsATemporaryFile) {
  TestFolder folder;
  // The file comes last, after the editor's own arguments.
  folder.Write("editor",
               "#!/bin/sh\nfor f; do :; done\n"
               "printf '%s\\n' \"$f\" > \"$(dirname \"$0\")/edited-path\"\n"
               "sed -i 's/b/B/' \"$f\"\nexit \"$EDITOR_EXIT\"\n");
  chmod((folder / "editor").c_str(), 0755);
  // VISUAL holds arguments of its own, as "emacs -nw" would.
  ScopedVariable visual("VISUAL", folder / "editor --wait");
  // A path that cannot run, so the test passes only if VISUAL is taken before EDITOR.
  ScopedVariable editor("EDITOR", "/nonexistent");
  {
    ScopedVariable code("EDITOR_EXIT", "0");
    EXPECT_EQ(EditInTextEditor("a=b\n"), "a=B\n");
  }
  std::string path = folder.Read("edited-path");
  path.pop_back();
  EXPECT_FALSE(std::filesystem::exists(path)) << path;
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path())) << path;
  // An editor that fails gives no answer.
  ScopedVariable code("EDITOR_EXIT", "3");
  // The script still changes the file here; the exit code 3 alone makes the result empty.
  EXPECT_FALSE(EditInTextEditor("a=b\n").has_value());
}

}  // namespace
}  // namespace zuleko::platform
