#include "control/rename_question.h"

#include <gtest/gtest.h>

#include "control/messages.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using testing::Cp;
using testing::FakeConversation;
using testing::FakeFileSystem;
using testing::Utf8;

// A row as text, for comparing: "folder|old name|new name", in UTF-8.
std::string RowText(const platform::RenameRow& row) {
  return Utf8(row.folder) + "|" + Utf8(row.old_name) + "|" + Utf8(row.new_name);
}

struct Built {
  list::RenamingList list;
  std::string list_text;
  platform::RenameQuestion question;
  std::vector<std::string> rows;
};

Built Build(std::initializer_list<const char*> lines, const text::PathSyntax& syntax) {
  Built built;
  for (const char* line : lines) built.list.AddLine(Cp(line));
  built.list_text = built.list.ListText();
  built.question = BuildRenameQuestion(built.list, built.list_text, syntax);
  for (const auto& row : built.question.rows) built.rows.push_back(RowText(row));
  return built;
}

TEST(BuildRenameQuestion, WindowsPathsSplitIntoFolderAndNames) {
  const Built built = Build({"c:\\music\\vesna.mp3=c:\\music\\Весна.mp3",  //
                             "C:\\song.mp3=C:\\Сонг.mp3",                  // a root keeps its "\"
                             "C:track.mp3=C:Трацк.mp3",                    // drive-relative
                             "\\top.mp3=\\Топ.mp3",                        // the drive's root
                             "noch.mp3=Ночь.mp3",                          // a bare name
                             "c:\\music\\pesnja.mp3=c:\\music\\Песня.mp3"},
                            FakeFileSystem().Syntax());
  EXPECT_EQ(built.rows,
            (std::vector<std::string>{"c:\\music|vesna.mp3|Весна.mp3", "C:\\|song.mp3|Сонг.mp3",
                                      "C:|track.mp3|Трацк.mp3", "\\|top.mp3|Топ.mp3",
                                      "|noch.mp3|Ночь.mp3", "c:\\music|pesnja.mp3|Песня.mp3"}));
  EXPECT_EQ(built.question.note, "");
}

TEST(BuildRenameQuestion, PosixPathsSplitAtSlashesOnly) {
  const Built built =
      Build({"/home/anna/Music/vesna-zima.mp3=/home/anna/Music/Весна-Зима.mp3", "/a.mp3=/А.mp3",
             "music/b.mp3=music/Б.mp3", "back\\slash.mp3=Бацк\\слаш.mp3", "C:x.mp3=Ц:х.mp3"},
            text::PathSyntax::Posix());
  EXPECT_EQ(built.rows,
            (std::vector<std::string>{"/home/anna/Music|vesna-zima.mp3|Весна-Зима.mp3",
                                      "/|a.mp3|А.mp3", "music|b.mp3|Б.mp3",
                                      "|back\\slash.mp3|Бацк\\слаш.mp3", "|C:x.mp3|Ц:х.mp3"}));
}

TEST(BuildRenameQuestion, ANewPartElsewhereIsShownWhole) {
  // Only a hand-edited undo file gives such lines; the table must not make a
  // move into another folder look like a rename in place.
  const Built built =
      Build({"c:\\music\\a.mp3=b.mp3", "c.mp3=c:\\x\\d.mp3", "c:\\music\\e.mp3=c:\\other\\e.mp3"},
            FakeFileSystem().Syntax());
  EXPECT_EQ(built.rows, (std::vector<std::string>{"c:\\music|a.mp3|b.mp3", "|c.mp3|c:\\x\\d.mp3",
                                                  "c:\\music|e.mp3|c:\\other\\e.mp3"}));
}

TEST(BuildRenameQuestion, LinesThatCannotActAreLeftOutAndUnchangedOnesCounted) {
  const Built built = Build(
      {"/m/a=b.mp3=/m/а=б.mp3", "=/m/x.mp3", "/m/x.mp3=", "=", "", "/m/same.mp3=/m/same.mp3",
       "/m/pesnja.mp3=/m/Песня.mp3", "/m/песня.mp3=/m/Песня.mp3", "/m/Песня.mp3=/m/Песня.mp3"},
      text::PathSyntax::Posix());
  // A change of letter case alone is a change.
  EXPECT_EQ(built.rows,
            (std::vector<std::string>{"/m|pesnja.mp3|Песня.mp3", "/m|песня.mp3|Песня.mp3"}));
  EXPECT_EQ(Utf8(built.question.note), "ещё 2 файла уже названы так");
  EXPECT_EQ(Utf8(built.question.count), "Файлов к переименованию: 2");
}

TEST(BuildRenameQuestion, CarriesTheWholeListTextAndTheFixedTexts) {
  const Built built = Build({"/m/x.mp3=/m/x.mp3", "a=b=c"}, text::PathSyntax::Posix());
  EXPECT_TRUE(built.rows.empty());
  EXPECT_EQ(Utf8(built.question.note), "1 файл уже назван так");
  EXPECT_EQ(built.question.list_text, built.list_text);  // every line, as the undo file holds them
  EXPECT_EQ(built.question.list_text.data(), built.list_text.data());
  EXPECT_EQ(Utf8(built.question.caption), "Переименовать?");
  EXPECT_EQ(Utf8(built.question.prompt), "Переименовать? (да/нет): ");
  EXPECT_EQ(Utf8(built.question.columns.folder), "Папка");
  EXPECT_EQ(Utf8(built.question.columns.old_name), "Имя сейчас");
  EXPECT_EQ(Utf8(built.question.columns.new_name), "Новое имя");
}

TEST(BuildRenameQuestion, RowsPointIntoTheListsLines) {
  const Built built = Build({"/m/vesna.mp3=/m/Весна.mp3"}, text::PathSyntax::Posix());
  ASSERT_EQ(built.question.rows.size(), 1u);
  const std::string& line = built.list.LineAt(0);
  const platform::RenameRow& row = built.question.rows[0];
  EXPECT_EQ(row.folder.data(), line.data());
  EXPECT_EQ(row.old_name.data(), line.data() + 3);
  EXPECT_EQ(row.new_name.data(), line.data() + line.size() - row.new_name.size());
}

TEST(AlreadyNamedNote, CountsInRussian) {
  const std::pair<std::size_t, const char*> cases[] = {
      {1, "1 файл уже назван так"},        {2, "2 файла уже названы так"},
      {4, "4 файла уже названы так"},      {5, "5 файлов уже названы так"},
      {11, "11 файлов уже названы так"},   {12, "12 файлов уже названы так"},
      {14, "14 файлов уже названы так"},   {21, "21 файл уже назван так"},
      {22, "22 файла уже названы так"},    {100, "100 файлов уже названы так"},
      {111, "111 файлов уже названы так"}, {1001, "1001 файл уже назван так"}};
  for (const auto& [count, expected] : cases) {
    EXPECT_EQ(Utf8(AlreadyNamedNote(count, false)), expected);
    EXPECT_EQ(Utf8(AlreadyNamedNote(count, true)), std::string("ещё ") + expected);
  }
}

TEST(AskToRename, APlatformWithoutATableAsksWithTheListText) {
  FakeFileSystem files;
  FakeConversation conversation;
  conversation.QueueAnswer(true);
  const Built built = Build({"c:\\m\\a.mp3=c:\\m\\А.mp3"}, files.Syntax());
  EXPECT_TRUE(conversation.AskToRename(built.question));
  EXPECT_FALSE(conversation.AskToRename(built.question));  // no answer left is No
  ASSERT_EQ(conversation.boxes().size(), 2u);
  EXPECT_EQ(conversation.boxes()[0].text, built.list_text);
  EXPECT_EQ(Utf8(conversation.boxes()[0].caption), "Переименовать?");
  EXPECT_EQ(conversation.boxes()[0].kind, platform::BoxKind::kQuestion);
}

}  // namespace
}  // namespace zuleko::control
