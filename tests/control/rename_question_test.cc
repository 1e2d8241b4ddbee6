/*
 * Checks what the user is shown before a rename: the table rows, the same moves as plain text, the
 * prompt with its counts, and the note on files that need no change. The data takes one path in
 * these tests: lines of the form old=new go into a RenamingList with a folder tag, PlanRun works
 * out a plan from them, and ShownList turns list and plan into the question. Built walks that path
 * for hand-written lines, while the tree test fills the list by scanning a fake file system. The
 * wording tests call the counting functions directly.
 */
#include "control/rename_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

#include "control/messages.h"
#include "convert/converter.h"
#include "sources/tree_scan.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"
#include "text/cp1251.h"

namespace zuleko::control {
namespace {

using testing::Cp;
using testing::FakeConversation;
using testing::FakeFileSystem;
using testing::Utf8;

// A row as text, for comparing: "folder|old name|new name", in UTF-8.
std::string RowText(const platform::RenameRow& row) {
  // The names are kept in CP1251, so each part is converted before it is compared with the
  // literals here.
  return Utf8(row.folder) + "|" + Utf8(row.old_name) + "|" + Utf8(row.new_name);
}

// The question for lines given back from an undo file in `folder`.
struct Built {
  // Members are initialised in the order of their declaration, and each one is made from those
  // before it: the plan from the list, the shown list from both, the question from the shown list.
  // Moving a declaration below would use an object that is not built yet.
  Built(std::initializer_list<const char*> lines, const text::PathSyntax& syntax,
        const std::string& folder = "")
      : list(ListOf(lines, folder)),
        plan(PlanRun(list, list.LineCount(), folder, {syntax, false, "/tmp"})),
        shown(list, plan, syntax),
        question(shown.Question()) {
    // Rows are read by index and copied out as text, so a test can compare them all in one
    // expectation that also covers their order and number.
    for (std::size_t i = 0; i < question.rows.Count(); ++i) {
      rows.push_back(RowText(question.rows.Row(i)));
    }
  }
  // Static because it runs while the members are still being initialised; it may use nothing but
  // its arguments.
  static list::RenamingList ListOf(std::initializer_list<const char*> lines,
                                   const std::string& folder) {
    list::RenamingList list;
    // One tag is shared by all the lines, which ties each of them to the same folder. An empty
    // folder leaves the lines to stand by themselves.
    const list::LineTag tag{list.AddFolder(folder)};
    for (const char* line : lines) list.AddLine(Cp(line), tag);
    return list;
  }
  const list::RenamingList list;
  const RunPlan plan;
  const ShownList shown;
  platform::RenameQuestion question;
  std::vector<std::string> rows;
};

// The folder loses its closing separator except where it is a root, since "C:" and "C:\" are
// different places. The last line returns to the folder of the first, which shows that rows keep
// the order of the lines and are not grouped by folder.
TEST(BuildRenameQuestion, WindowsPathsSplitIntoFolderAndNames) {
  const Built built({"c:\\music\\vesna.mp3=c:\\music\\Весна.mp3",  //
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

// The syntax decides the split, not the look of the path. Here a backslash and a drive-like "C:"
// are plain characters of a name, so both of those rows have no folder, whereas the Windows syntax
// takes "C:" off as one.
TEST(BuildRenameQuestion, PosixPathsSplitAtSlashesOnly) {
  const Built built(
      {"/home/anna/Music/vesna-zima.mp3=/home/anna/Music/Весна-Зима.mp3", "/a.mp3=/А.mp3",
       "music/b.mp3=music/Б.mp3", "back\\slash.mp3=Бацк\\слаш.mp3", "C:x.mp3=Ц:х.mp3"},
      text::PathSyntax::Posix());
  EXPECT_EQ(built.rows,
            (std::vector<std::string>{"/home/anna/Music|vesna-zima.mp3|Весна-Зима.mp3",
                                      "/|a.mp3|А.mp3", "music|b.mp3|Б.mp3",
                                      "|back\\slash.mp3|Бацк\\слаш.mp3", "|C:x.mp3|Ц:х.mp3"}));
}

TEST(BuildRenameQuestion, RelativeLinesAreShownInTheirFolder) {
  // The folder itself holds a "=". Joined first, "Mus=ic/vesna.mp3=Mus=ic/Весна.mp3" would have
  // three of them and no clear middle, so the line has to be split before its folder is put in
  // front. The absolute path in the last line ignores the folder.
  const Built built({"vesna.mp3=Весна.mp3", "Sub/zima.mp3=Sub/Зима.mp3", "/abs/a.mp3=/abs/А.mp3"},
                    text::PathSyntax::Posix(), "Mus=ic/");
  EXPECT_EQ(built.rows,
            (std::vector<std::string>{"Mus=ic|vesna.mp3|Весна.mp3", "Mus=ic/Sub|zima.mp3|Зима.mp3",
                                      "/abs|a.mp3|А.mp3"}));
  EXPECT_EQ(Utf8(platform::ListText(built.question)),
            "Mus=ic/vesna.mp3=Mus=ic/Весна.mp3\r\nMus=ic/Sub/zima.mp3=Mus=ic/Sub/Зима.mp3\r\n"
            "/abs/a.mp3=/abs/А.mp3\r\n");
}

TEST(BuildRenameQuestion, LinesThatCannotActAreLeftOutAndUnchangedOnesCounted) {
  // Of the nine lines the first five cannot act: one has more than one "=", the others lack an old
  // name, a new name or both. same.mp3 and the last line change nothing and give the count of 2 in
  // the note. The remaining two are the rows, and both are listed although they lead to the same
  // new name.
  const Built built(
      {"/m/a=b.mp3=/m/а=б.mp3", "=/m/x.mp3", "/m/x.mp3=", "=", "", "/m/same.mp3=/m/same.mp3",
       "/m/pesnja.mp3=/m/Песня.mp3", "/m/песня.mp3=/m/Песня.mp3", "/m/Песня.mp3=/m/Песня.mp3"},
      text::PathSyntax::Posix());
  // A change of letter case alone is a change.
  EXPECT_EQ(built.rows,
            (std::vector<std::string>{"/m|pesnja.mp3|Песня.mp3", "/m|песня.mp3|Песня.mp3"}));
  EXPECT_EQ(Utf8(built.question.note), "ещё 2 файла уже названы так");
  EXPECT_EQ(Utf8(built.question.count), "Файлов к переименованию: 2");
}

TEST(BuildRenameQuestion, ShowsTheMovesAndCountsTheFilesAlreadyNamed) {
  // "a=b=c" is in neither number: it is no row, and the note counts only the two files whose old
  // and new names are equal.
  const Built built({"/m/x.mp3=/m/x.mp3", "a=b=c", "/m/y.mp3=/m/y.mp3", "/m/a.mp3=/m/b.mp3"},
                    text::PathSyntax::Posix());
  EXPECT_EQ(built.rows, std::vector<std::string>{"/m|a.mp3|b.mp3"});
  EXPECT_EQ(Utf8(built.question.note), "ещё 2 файла уже названы так");
  EXPECT_EQ(Utf8(platform::ListText(built.question)),
            "/m/a.mp3=/m/b.mp3\r\nещё 2 файла уже названы так\r\n");
  EXPECT_EQ(Utf8(built.question.caption), "Переименовать?");
  EXPECT_EQ(Utf8(built.question.prompt), "Переименовать 1 файл? (да/нет): ");
  EXPECT_EQ(Utf8(built.question.columns.folder), "Папка");
  EXPECT_EQ(Utf8(built.question.columns.old_name), "Имя сейчас");
  EXPECT_EQ(Utf8(built.question.columns.new_name), "Новое имя");
}

// A row read stays as it was while the list text is read between its reads,
// as a conversation that shows both does.
TEST(BuildRenameQuestion, AReadRowOutlivesReadingLines) {
  const Built built({"/m/vesna.mp3=/m/Весна.mp3", "/n/zima.mp3=/n/Зима.mp3"},
                    text::PathSyntax::Posix());
  ASSERT_EQ(built.question.rows.Count(), 2u);
  const platform::RenameRow row = built.question.rows.Row(0);
  // Reads another line between taking the row and checking it. If the row only pointed into
  // storage that reading a line reuses, the comparison below would see the wrong text.
  EXPECT_EQ(Utf8(built.question.rows.Line(1)), "/n/zima.mp3=/n/Зима.mp3");
  EXPECT_EQ(RowText(row), "/m|vesna.mp3|Весна.mp3");
  EXPECT_EQ(Utf8(built.question.rows.Line(0)), "/m/vesna.mp3=/m/Весна.mp3");
}

// A dry run prints a long list in pieces that end at line ends, and together
// they are the whole text.
TEST(PrintList, PrintsTheWholeTextInPiecesOfWholeLines) {
  list::RenamingList list;
  const list::LineTag tag{list.AddFolder("/music/")};
  // A line such as "/music/track 0.mp3=/music/трек 0.mp3" with its CR LF takes 38 bytes in CP1251,
  // so 5000 of them come to more than 200000, enough to call for several pieces.
  for (int i = 0; i < 5000; ++i) {
    list.AddLine("track " + std::to_string(i) + ".mp3=" + Cp("трек ") + std::to_string(i) + ".mp3",
                 tag);
  }
  // Changes nothing, so it gives no line of its own but the closing note.
  list.AddLine("same.mp3=same.mp3", tag);
  const RunPlan plan =
      PlanRun(list, list.LineCount(), "/music/", {text::PathSyntax::Posix(), false, "/tmp"});
  const ShownList shown(list, plan, text::PathSyntax::Posix());
  FakeConversation conversation;
  PrintList(shown, conversation);
  const std::string whole = platform::ListText(shown.Question());
  EXPECT_EQ(conversation.printed(), whole);
  const std::string first = "/music/track 0.mp3=/music/" + Cp("трек 0.mp3\r\n");
  const std::string last = Cp("ещё 1 файл уже назван так\r\n");
  // The start and the end are compared with literals as well, because printed text and whole text
  // could agree and still both be wrong.
  EXPECT_EQ(whole.substr(0, first.size()), first);
  EXPECT_EQ(whole.substr(whole.size() - last.size()), last);
  EXPECT_GT(conversation.prints(), 1u);
}

// The form follows the end of the number. A last digit of 1 takes the singular and 2 to 4 take
// "файла", except that numbers ending in 11 to 14 take "файлов" like the rest. So 21 and 1001 are
// singular but 11 and 111 are not, and the verb changes along with the noun. The second argument
// only puts "ещё " in front.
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
  // One answer for two questions: the first call uses it up.
  conversation.QueueAnswer(true);
  const Built built({"c:\\m\\a.mp3=c:\\m\\А.mp3"}, files.Syntax());
  EXPECT_TRUE(conversation.AskToRename(built.question));
  EXPECT_FALSE(conversation.AskToRename(built.question));  // no answer left is No
  ASSERT_EQ(conversation.boxes().size(), 2u);
  EXPECT_EQ(Utf8(conversation.boxes()[0].text), "c:\\m\\a.mp3=c:\\m\\А.mp3\r\n");
  EXPECT_EQ(Utf8(conversation.boxes()[0].caption), "Переименовать?");
  EXPECT_EQ(conversation.boxes()[0].kind, std::nullopt);  // asked, not shown as a box
}

// The prompt of a question asked in lines names the answers the buttons
// carry, and typing the Yes button's label answers Yes.
TEST(BuildRenameQuestion, CarriesTheAnswersItsPromptNames) {
  const Built built({"c:\\m\\a.mp3=c:\\m\\А.mp3"}, FakeFileSystem().Syntax());
  const platform::RenameQuestion& question = built.question;
  EXPECT_EQ(question.caption, ConfirmCaption());
  EXPECT_EQ(question.prompt, ConfirmPrompt(1));
  const std::string yes = text::LowerCase(question.answers.yes_label);
  const std::string no = text::LowerCase(question.answers.no_label);
  ASSERT_FALSE(yes.empty());
  ASSERT_FALSE(no.empty());
  // The prompt ends with "(да/нет): ", so the labels in lower case must be exactly these two
  // words.
  EXPECT_NE(question.prompt.find("(" + yes + "/" + no + ")"), std::string::npos);
  const std::vector<std::string>& words = question.answers.yes_words;
  // The words are searched for the label in lower case, so that is how the list has to hold it.
  EXPECT_NE(std::find(words.begin(), words.end(), yes), words.end());
  // If the No label were among the words for Yes, a typed refusal would start the renaming.
  EXPECT_EQ(std::find(words.begin(), words.end(), no), words.end());
}

TEST(BuildRenameQuestion, ThePromptCountsTheFilesToRename) {
  // Two to rename; one already named and one that cannot act are not counted.
  const Built built({"/m/a.mp3=/m/А.mp3", "/m/x.mp3=/m/x.mp3", "a=b=c", "/m/b.mp3=/m/Б.mp3"},
                    text::PathSyntax::Posix());
  EXPECT_EQ(Utf8(built.question.prompt), "Переименовать 2 файла? (да/нет): ");
}

// A part whose count is zero is left out together with the "и" that joins the two. Folders follow
// the same number rule as files but in the accusative, as the question needs: 1 папку, 2 папки, 11
// and 25 папок.
TEST(ConfirmPrompt, CountsFoldersApartFromFiles) {
  const std::tuple<std::size_t, std::size_t, const char*> cases[] = {
      {3, 0, "Переименовать 3 файла? (да/нет): "},
      {1, 1, "Переименовать 1 файл и 1 папку? (да/нет): "},
      {5, 2, "Переименовать 5 файлов и 2 папки? (да/нет): "},
      {0, 11, "Переименовать 11 папок? (да/нет): "},
      {21, 25, "Переименовать 21 файл и 25 папок? (да/нет): "}};
  for (const auto& [files, folders, prompt] : cases) {
    EXPECT_EQ(Utf8(ConfirmPrompt(files, folders)), prompt);
  }
}

// With a single argument the prompt speaks of files alone. The numbers cover both sides of the
// exceptions, such as 4 against 14 and 21 against 111.
TEST(ConfirmPrompt, CountsInRussian) {
  const std::pair<std::size_t, const char*> cases[] = {
      {1, "1 файл"},          {2, "2 файла"},    {4, "4 файла"},      {5, "5 файлов"},
      {11, "11 файлов"},      {12, "12 файлов"}, {14, "14 файлов"},   {21, "21 файл"},
      {22, "22 файла"},       {25, "25 файлов"}, {111, "111 файлов"}, {1001, "1001 файл"},
      {10000, "10000 файлов"}};
  for (const auto& [count, files] : cases) {
    EXPECT_EQ(Utf8(ConfirmPrompt(count)), std::string("Переименовать ") + files + "? (да/нет): ");
  }
}

TEST(ShownListOfATree, FoldersBelowTheTopAndFolderRenamesMarked) {
  FakeFileSystem files;
  files.AddFile("C:\\Music\\vesna.mp3");
  files.AddFile("C:\\Music\\Kino\\kino.txt");
  files.AddFile("C:\\Music\\Kino\\Zvezda\\kukushka.mp3");
  files.AddFolder("C:\\Music\\DDT\\Osen'");
  list::RenamingList list;
  // A line from outside the scanned tree, with a folder of its own. It is shown with its full
  // folder, while rows of the tree show only the part below the top, which is empty for what lies
  // directly in C:\Music.
  list.AddLine(Cp("a.mp3=а.mp3"), {list.AddFolder(Cp("C:\\Other\\"))});
  convert::TableConverter converter(/*no_dic=*/false, files.Syntax());
  sources::ScanTree("C:\\Music", {false, &converter}, {true, true}, list, files);
  const RunPlan plan = PlanRun(list, 0, "C:\\Music\\", files);
  const ShownList shown(list, plan, files.Syntax());
  const platform::RenameQuestion question = shown.Question();
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < question.rows.Count(); ++i) {
    const platform::RenameRow row = question.rows.Row(i);
    rows.push_back(RowText(row) + (row.is_folder ? "|folder" : ""));
  }
  // A folder comes after everything inside it: "DDT\Osen'" before "DDT", and "Zvezda" after
  // kukushka.mp3. Taken in this order, each old path is still valid when its turn comes, since no
  // folder above it has been renamed yet.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "C:\\Other|a.mp3|а.mp3",
                      "|vesna.mp3|весна.mp3",
                      "DDT|Osen'|Осень|folder",
                      "|DDT|ДДТ|folder",
                      "Kino|kino.txt|кино.txt",
                      "Kino\\Zvezda|kukushka.mp3|кукушка.mp3",
                      "Kino|Zvezda|Звезда|folder",
                      "|Kino|Кино|folder",
                  }));
  // The files are a.mp3, vesna.mp3, kino.txt and kukushka.mp3, the folders Osen', DDT, Zvezda and
  // Kino.
  EXPECT_EQ(Utf8(question.count), "Файлов к переименованию: 4, папок: 4");
  EXPECT_EQ(Utf8(question.prompt), "Переименовать 4 файла и 4 папки? (да/нет): ");
  EXPECT_EQ(question.note, "");
}

}  // namespace
}  // namespace zuleko::control
