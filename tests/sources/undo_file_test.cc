/*
 * Checks undo files, whose lines read "old=new": how one is recognised by its name, loaded with
 * each line turned round, and used by a run. A few tests call the functions directly. The others
 * fill an in-memory file system, pass arguments to a whole run and then look at the files, the
 * recorded renames and the boxes shown. Files, faults and the current folder must be set before
 * the run. What one run leaves is still there for a second run in the same test, which the tests
 * of keeping and giving back rely on.
 */
#include "sources/undo_file.h"

#include <gtest/gtest.h>

#include "control/messages.h"
#include "control/run.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::sources {
namespace {

using testing::Cp;
using testing::FakeConversation;
using testing::FakeFileSystem;
using testing::kUndoNameCp1251;
using testing::Utf8;

// GoogleTest builds a new fixture for each test, so files and boxes do not carry over between
// tests, though they do between two calls of Run inside one.
class UndoFileTest : public ::testing::Test {
 protected:
  // Gives the exit code. No answer is queued in these tests, so a question asked during a run is
  // recorded and answered No, and nothing is renamed after it.
  int Run(std::vector<std::string> arguments) {
    std::vector<control::Argument> converted(arguments.begin(), arguments.end());
    return control::RunAndReport(converted, zuleko::control::WindowsProgramConventions(), files_,
                                 conversation_);
  }
  // Gives the first question only: after two runs that both ask, it would still be that of the
  // first. The fallback text makes a missing question show up as a plain mismatch.
  std::string Question() const {
    for (const auto& box : conversation_.boxes()) {
      if (box.IsQuestion()) return Utf8(box.text);
    }
    return "<no question>";
  }
  FakeFileSystem files_;
  FakeConversation conversation_;
};

TEST(UndoFileName, IsRecognisedInAnyLetterCaseAndOnlyAsAWholeName) {
  const text::PathSyntax windows = text::PathSyntax::Windows();
  // Spelled as bytes, so that the check does not depend on how the letters in this source are
  // encoded.
  EXPECT_EQ(UndoFileName(), "\xD1\xF2\xE0\xF0\xFB\xE5\x20\xE8\xEC\xE5\xED\xE0\x2E\x74\x78\x74");
  // The function gets a path already in lower case. The two names that must be refused are written
  // in lower case too, so they fail for their extra text and not for their case.
  EXPECT_TRUE(HasUndoFileName(text::LowerCase(Cp("D:\\Music\\СТАРЫЕ ИМЕНА.TXT")), windows));
  EXPECT_TRUE(HasUndoFileName(text::LowerCase(kUndoNameCp1251), windows));
  EXPECT_FALSE(HasUndoFileName(Cp("d:\\music\\старые имена.txt.bak"), windows));
  EXPECT_FALSE(HasUndoFileName(Cp("d:\\music\\копия старые имена.txt"), windows));
}

// How an undo file names the folder of a line, from where the undo file lies.
struct PrefixCase {
  bool windows;
  const char* folder;  // the line's folder, as its source named it
  const char* undo;    // the undo file's folder, as the run appends to it
  std::optional<std::string> recorded;
};

// GoogleTest finds this function by its argument type and uses it to show a failing case. Without
// it the struct would be printed as raw bytes.
void PrintTo(const PrefixCase& c, std::ostream* os) {
  testing::PrintCaseText(std::string(c.folder) + " in " + c.undo, os);
}

class RecordedPrefixes : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(RecordedPrefixes, AreBareBelowRelativeOrElseAbsolute) {
  const PrefixCase& c = GetParam();
  const text::PathSyntax syntax =
      c.windows ? text::PathSyntax::Windows() : text::PathSyntax::Posix();
  // Relative folders that lie outside are completed from here: "Pop/" becomes "/home/anna/Pop/".
  const std::optional<std::string> current =
      c.windows ? std::string("C:\\Work") : std::string("/home/anna");
  EXPECT_EQ(RecordedPrefix(c.folder, c.undo, current, syntax, c.windows), c.recorded);
}

// An empty result means the undo file's own folder. Being below is decided by whole folder names,
// so "Music-2/" is outside "Music/". A parent step is not resolved: "Music/../Pop/" counts as
// outside and keeps its dots in the absolute path. In the Windows cases letter case and the kind
// of slash make no difference to the comparison, and "C:/Music/" seen from "c:\" is recorded as
// "Music\".
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordedPrefixes,
    ::testing::Values(PrefixCase{false, "Music/", "Music/", ""},
                      PrefixCase{false, "Music/Sub/", "Music/", "Sub/"},
                      PrefixCase{false, "Pop/", "Music/", "/home/anna/Pop/"},
                      PrefixCase{false, "", "", ""}, PrefixCase{false, "Music/", "", "Music/"},
                      PrefixCase{false, "/home/anna/Music/", "Music/", ""},
                      PrefixCase{false, "./Music//", "Music/", ""},
                      PrefixCase{false, "Music/../Pop/", "Music/", "/home/anna/Music/../Pop/"},
                      PrefixCase{false, "/srv/x/", "/", "srv/x/"},
                      PrefixCase{false, "Music-2/", "Music/", "/home/anna/Music-2/"},
                      PrefixCase{true, "c:\\music\\", "C:\\Music\\", ""},
                      PrefixCase{true, "C:\\Music\\Sub\\", "c:\\music\\", "Sub\\"},
                      PrefixCase{true, "D:\\Pop\\", "c:\\music\\", "D:\\Pop\\"},
                      PrefixCase{true, "C:/Music/", "c:\\", "Music\\"},
                      PrefixCase{true, "d:\\\\", "d:\\\\", ""},
                      PrefixCase{true, "Music\\", "", "Music\\"}));

TEST(RecordedPrefix, ARelativeFolderOutsideCannotBeNamedWithoutTheCurrentFolder) {
  const text::PathSyntax posix = text::PathSyntax::Posix();
  // Outside the undo file's folder a relative name would need the current folder to become
  // absolute. The next two need no such help: one lies below, the other is absolute already.
  EXPECT_EQ(RecordedPrefix("Pop/", "Music/", std::nullopt, posix, false), std::nullopt);
  EXPECT_EQ(RecordedPrefix("Music/Sub/", "Music/", std::nullopt, posix, false), "Sub/");
  EXPECT_EQ(RecordedPrefix("/srv/Pop/", "Music/", std::nullopt, posix, false), "/srv/Pop/");
}

TEST_F(UndoFileTest, LoadingSwapsEveryLineInOrder) {
  // The text mixes line ends on purpose. A "\n" followed by "\r" ends two lines, which gives the
  // empty third line, while the "\r" at the very end closes the fourth line and does not start a
  // fifth.
  files_.AddFile("C:\\Music\\" + kUndoNameCp1251,
                 Cp("c:\\music\\vesna.mp3=c:\\music\\Весна.Mp3\r\nabc\n\ra=b=c\r"));
  list::RenamingList list;
  // Must be gone after loading: the count of 4 below has room for the file's lines alone.
  list.AddLine("dropped=line");
  // Two results come from one call: the returned lines are unchanged, and the list receives them
  // turned round.
  const UndoFileLines lines =
      LoadUndoFile("c:\\music\\" + kUndoNameCp1251, "c:\\music\\", list, files_);
  EXPECT_EQ(lines.size(), 4u);  // as they stand, to be kept or taken out
  EXPECT_EQ(lines[3], "a=b=c");
  ASSERT_EQ(list.LineCount(), 4u);
  EXPECT_EQ(list.FolderAt(3), "c:\\music\\");  // where its relative lines lie
  EXPECT_EQ(Utf8(list.LineAt(0)), "c:\\music\\Весна.Mp3=c:\\music\\vesna.mp3");
  // Without a "=" the first character is taken as if it were the separator, so "abc" leaves "bc"
  // before an empty second name. The empty line gives two empty names.
  EXPECT_EQ(list.LineAt(1), "bc=");
  EXPECT_EQ(list.LineAt(2), "=");
  // The split is at the first "=": "a" goes to the end and "b=c" stays in one piece.
  EXPECT_EQ(list.LineAt(3), "b=c=a");
}

TEST_F(UndoFileTest, AnUndoFileDiscardsEarlierPairsAndLaterOnesFollowIt) {
  files_.AddFile("D:\\Pop\\a.mp3");
  files_.AddFile("D:\\Pop\\b.mp3");
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, "x.mp3=y.mp3\r\n");
  // The order of the arguments matters. The pair for a.mp3 is already in the list when the undo
  // file empties it, while b.mp3 comes later and is added below the undo file's line. The undo
  // file's folder is shown in lower case, the later source as it was typed.
  Run({"/nc", "D:\\Pop\\a.mp3", Cp("D:\\Music\\СТАРЫЕ ИМЕНА.TXT"), "D:\\Pop\\b.mp3"});
  // The question shows whole paths; the undo file's lines lie in its folder.
  EXPECT_EQ(Question(), "d:\\music\\y.mp3=d:\\music\\x.mp3\r\nD:\\Pop\\b.mp3=D:\\Pop\\б.mp3\r\n");
}

TEST_F(UndoFileTest, ARunThatGivesAnUndoFileBackRecordsItsOtherMovesThere) {
  // One undo file for the run, never two: the moves of the later source go
  // first, by absolute paths since they lie outside the undo file's folder,
  // and the line that could not be given back stays.
  files_.AddFile("D:\\Pop\\b.mp3");
  // There is no y.mp3, so moving it back to x.mp3 must fail and its line has to survive the run.
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, "x.mp3=y.mp3\r\n");
  Run({"/s", "D:\\Music\\" + kUndoNameCp1251, "D:\\Pop\\b.mp3"});
  // With no write at all this loop would pass. The content compared below proves that there was
  // one.
  for (const std::string& path : files_.written_paths())
    EXPECT_EQ(path, "d:\\music\\" + kUndoNameCp1251);
  EXPECT_FALSE(files_.Exists("D:\\Pop\\" + kUndoNameCp1251));
  EXPECT_EQ(files_.ContentOf("D:\\Music\\" + kUndoNameCp1251),
            Cp("D:\\Pop\\b.mp3=D:\\Pop\\Б.Mp3\r\nx.mp3=y.mp3\r\n"));
}

TEST_F(UndoFileTest, ASecondUndoFileEmptiesTheListAgain) {
  files_.AddFile("D:\\One\\" + kUndoNameCp1251, "a=b\r\n");
  files_.AddFile("D:\\Two\\" + kUndoNameCp1251, "c=d\r\n");
  files_.AddFile("D:\\Two\\d", "d");
  // The lines of the first file are loaded and then dropped when the second one is reached, so
  // only "c=d" is applied, as a move from d to c.
  Run({"/s", "D:\\One\\" + kUndoNameCp1251, "D:\\Two\\" + kUndoNameCp1251});
  // Applied inside the second file's folder, which alone it uses up.
  EXPECT_EQ(files_.ContentOf("D:\\Two\\c"), "d");
  // The stored name is in lower case because the move was made through the undo file's path in
  // lower case.
  EXPECT_EQ(files_.StoredPath("D:\\Two\\c"), "d:\\two\\c");
  EXPECT_FALSE(files_.Exists("D:\\Two\\" + kUndoNameCp1251));
  // A file whose lines were dropped is neither rewritten nor removed, so it can still be given
  // back later.
  EXPECT_EQ(files_.ContentOf("D:\\One\\" + kUndoNameCp1251), "a=b\r\n");
}

TEST_F(UndoFileTest, AnEmptyUndoFileLeavesNothingToDo) {
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, "");
  EXPECT_EQ(Run({"D:\\Music\\" + kUndoNameCp1251}), 0);
  // at() turns a missing box into an exception that fails the test, where an index would read past
  // the end.
  EXPECT_EQ(Utf8(conversation_.boxes().at(0).text), "Нечего переименовывать!");
  EXPECT_TRUE(files_.written_paths().empty());
}

TEST_F(UndoFileTest, AFolderNamedLikeTheUndoFileIsScannedNotLoaded) {
  // AddFile also makes the folders above the file, so the undo file's name belongs to a folder
  // here. The name alone would match; the kind of the entry has to decide.
  files_.AddFile("D:\\" + kUndoNameCp1251 + "\\vesna.mp3");
  Run({"/nc", "D:\\" + kUndoNameCp1251});
  EXPECT_EQ(Question(), "d:\\старые имена.txt\\vesna.mp3=d:\\старые имена.txt\\весна.mp3\r\n");
}

TEST_F(UndoFileTest, BareNameLinesAreAppliedInTheUndoFilesFolder) {
  files_.AddFile(Cp("D:\\Music\\весна.mp3"), "track");
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, Cp("vesna.mp3=весна.mp3\r\n"));
  Run({"/s", "/nc", "D:\\Music\\" + kUndoNameCp1251});
  EXPECT_EQ(files_.ContentOf("D:\\Music\\vesna.mp3"), "track");

  // Named by a bare name from within its folder, the same file does the same.
  FakeFileSystem bare_files;
  FakeConversation bare_conversation;
  // Set before the run, so that the bare name leads to the file in D:\Music.
  bare_files.SetCurrentFolder("D:\\Music");
  bare_files.AddFile(Cp("D:\\Music\\весна.mp3"), "track");
  bare_files.AddFile("D:\\Music\\" + kUndoNameCp1251, Cp("vesna.mp3=весна.mp3\r\n"));
  std::vector<control::Argument> arguments{std::string("/s"), std::string("/nc"), kUndoNameCp1251};
  control::RunAndReport(arguments, zuleko::control::WindowsProgramConventions(), bare_files,
                        bare_conversation);
  EXPECT_EQ(bare_files.ContentOf("D:\\Music\\vesna.mp3"), "track");
}

TEST_F(UndoFileTest, ABareFileAfterAnUndoFileIsFoundHereButAppliedThereAndRecordedThere) {
  // Empty, so it adds no lines, yet it still sets the folder in which later bare names are applied
  // and recorded.
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, "");
  // Both folders hold a song.mp3. The contents "here" and "there" tell which of the two was moved.
  files_.AddFile("C:\\Work\\song.mp3", "here");
  files_.AddFile("D:\\Music\\song.mp3", "there");
  Run({"/s", "/nc", "D:\\Music\\" + kUndoNameCp1251, "song.mp3"});
  EXPECT_EQ(files_.ContentOf(Cp("D:\\Music\\сонг.mp3")), "there");
  EXPECT_EQ(files_.ContentOf("C:\\Work\\song.mp3"), "here");
  EXPECT_EQ(files_.ContentOf("D:\\Music\\" + kUndoNameCp1251), Cp("song.mp3=сонг.mp3\r\n"));
  EXPECT_FALSE(files_.Exists("C:\\Work\\" + kUndoNameCp1251));
}

TEST_F(UndoFileTest, AnUndoFileAtADriveRootGivesBackTheFilesThere) {
  files_.AddFile("D:\\" + kUndoNameCp1251, Cp("vesna.mp3=весна.mp3\r\n"));
  files_.AddFile(Cp("D:\\весна.mp3"));
  Run({"/s", "/nc", "D:\\" + kUndoNameCp1251});
  // Stops the test here if the count is wrong, before an element that may not exist is read.
  ASSERT_EQ(files_.renames().size(), 1u);
  // Moved by name in the root folder opened, not through a path built for it.
  EXPECT_EQ(files_.renames()[0].from, Cp("d:\\весна.mp3"));
  EXPECT_TRUE(files_.Exists("D:\\vesna.mp3"));
  EXPECT_TRUE(files_.renames()[0].succeeded);
  EXPECT_FALSE(files_.Exists("D:\\" + kUndoNameCp1251));  // all given back
}

TEST_F(UndoFileTest, ARunKeepsTheEarlierRecordAfterItsOwnAndOneGiveBackUndoesBoth) {
  files_.AddFile("D:\\Music\\vesna.mp3", "v");
  files_.AddFile("D:\\Music\\zima.mp3", "z");
  Run({"/s", "/nc", "D:\\Music\\vesna.mp3"});
  Run({"/s", "/nc", "D:\\Music\\zima.mp3"});
  // The newer run stands first, so going down the file undoes the moves from the latest to the
  // earliest.
  EXPECT_EQ(files_.ContentOf("D:\\Music\\" + kUndoNameCp1251),
            Cp("zima.mp3=зима.mp3\r\nvesna.mp3=весна.mp3\r\n"));
  Run({"/s", "/nc", "D:\\Music\\" + kUndoNameCp1251});
  // Names come in the order the entries were made, which a rename does not change. The undo file
  // is not among them: it was used up.
  EXPECT_EQ(files_.FileNamesIn("D:\\Music"), (std::vector<std::string>{"vesna.mp3", "zima.mp3"}));
}

TEST_F(UndoFileTest, AnUnreadableUndoFileEndsTheRunWithItsOwnMessage) {
  files_.AddFile("D:\\Music\\vesna.mp3");
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, "x=y\r\n");
  files_.FailReadsOf("D:\\Music\\" + kUndoNameCp1251);
  // The undo file is loaded when its argument is reached, and "/silent" comes after it, too late
  // to hold back the box. The next test puts it first. The exit code is 0 in both.
  EXPECT_EQ(Run({"D:\\Music\\vesna.mp3", "D:\\Music\\" + kUndoNameCp1251, "/silent"}), 0);
  ASSERT_EQ(conversation_.boxes().size(), 1u);
  EXPECT_EQ(conversation_.boxes()[0].kind, platform::BoxKind::kError);
  EXPECT_EQ(conversation_.boxes()[0].caption, control::ProgramCaption());
  // And why, as the read failed.
  EXPECT_EQ(Utf8(conversation_.boxes()[0].text),
            "Ошибка при загрузке файла отмены!\r\nне удалось открыть файл "
            "d:\\music\\старые имена.txt: cannot open");
  // The source given before the undo file is not renamed either: a failed load ends the whole run.
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(files_.written_paths().empty());
}

TEST_F(UndoFileTest, SilentBeforeAnUnreadableUndoFileKeepsItQuiet) {
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, "x=y\r\n");
  files_.FailReadsOf("D:\\Music\\" + kUndoNameCp1251);
  EXPECT_EQ(Run({"/silent", "D:\\Music\\" + kUndoNameCp1251}), 0);
  EXPECT_TRUE(conversation_.boxes().empty());
  EXPECT_TRUE(files_.renames().empty());
}

TEST_F(UndoFileTest, ARunAndItsUndoRestoreEveryNameExactlyWithNoCap) {
  files_.AddFile("D:\\Music\\vesna-zima.mp3", "1");
  files_.AddFile("D:\\Music\\noch' i den'.mp3", "2");
  Run({"/s", "D:\\Music"});
  // The undo file is listed last because it was made after both tracks.
  EXPECT_EQ(
      files_.FileNamesIn("D:\\Music"),
      (std::vector<std::string>{Cp("Весна-Зима.mp3"), Cp("Ночь и день.Mp3"), kUndoNameCp1251}));

  // Given back, the record is used up: no undo file is left, and none holds
  // a reverse record.
  Run({"/s", "/nocap", "D:\\Music\\" + kUndoNameCp1251});
  EXPECT_EQ(files_.FileNamesIn("D:\\Music"),
            (std::vector<std::string>{"vesna-zima.mp3", "noch' i den'.mp3"}));
  EXPECT_EQ(files_.ContentOf("D:\\Music\\vesna-zima.mp3"), "1");
}

TEST_F(UndoFileTest, WithOrWithoutNoCapAGiveBackRestoresEveryNameExactly) {
  // As the plain shortcut sends it, or as it is dropped on the program: no
  // /nocap. A folder of a tree is given back before the files in it, which
  // are then found under its old name.
  for (const char* nocap : {"", "/nocap"}) {
    // The empty string stands for the pass without the switch and is not handed to the run.
    files_.AddFile(Cp("D:\\Music\\Весна-Зима.mp3"), "1");
    files_.AddFile(Cp("D:\\Music\\Жара.Mp3"), "2");
    files_.AddFile(Cp("D:\\Music\\Кино\\Кукушка.Mp3"), "3");
    // The lines use a full path, a bare name, a folder and a file below that folder. The last one
    // names the folder as kino, which is true only once the line above it has been carried out, so
    // the order of the lines must be kept.
    files_.AddFile(
        "D:\\Music\\" + kUndoNameCp1251,
        Cp("d:\\music\\vesna-zima.mp3=d:\\music\\Весна-Зима.mp3\r\n"
           "жара.mp3=Жара.Mp3\r\nkino=Кино\r\nkino\\kukushka.mp3=kino\\Кукушка.Mp3\r\n"));
    std::vector<std::string> arguments{"/s", "D:\\Music\\" + kUndoNameCp1251};
    if (*nocap != '\0') arguments.push_back(nocap);
    EXPECT_EQ(Run(arguments), 0) << nocap;
    EXPECT_EQ(files_.FileNamesIn("D:\\Music"),
              (std::vector<std::string>{"vesna-zima.mp3", Cp("жара.mp3")}))
        << nocap;
    EXPECT_EQ(files_.StoredPath("D:\\Music\\kino\\kukushka.mp3"), "d:\\music\\kino\\kukushka.mp3")
        << nocap;
    EXPECT_EQ(files_.ContentOf("D:\\Music\\kino\\kukushka.mp3"), "3") << nocap;
    // Every line carried out: the record is used up.
    EXPECT_FALSE(files_.Exists("D:\\Music\\" + kUndoNameCp1251)) << nocap;
    // The next pass must start from the names before the give-back, which this one has changed.
    files_ = FakeFileSystem();
  }
}

TEST_F(UndoFileTest, NoLineMovesAnEntryToOrFromTheUndoFilesNameInAnySpelling) {
  // Windows drops blanks and dots at the end of a name, and ignores case.
  for (const std::string spelling :
       {"Старые имена.txt", "старые ИМЕНА.TXT", "Старые имена.txt. .", "Sub\\Старые имена.txt"}) {
    files_ = FakeFileSystem();
    // The entry to be moved is really there, so a missing source cannot be the reason why nothing
    // moves.
    files_.AddFile("D:\\Music\\a.txt", "a");
    files_.AddFile("D:\\Music\\Sub\\a.txt", "sub");
    files_.AddFile("D:\\Music\\Sub\\" + kUndoNameCp1251, "sub record\r\n");
    // Puts a.txt and b.txt in the same folder as the undo name of that case, so that each line
    // stays within one folder.
    const std::string folder = spelling.rfind("Sub", 0) == 0 ? "Sub\\" : "";
    // One line for each direction: turned round, the first would move a.txt onto the undo name and
    // the second would move the undo name to b.txt. Both must stay in the record unchanged.
    const std::string record =
        Cp(spelling + "=" + folder + "a.txt\r\n" + folder + "b.txt=" + spelling + "\r\n");
    files_.AddFile("D:\\Music\\" + kUndoNameCp1251, record);
    EXPECT_EQ(Run({"/s", "D:\\Music\\" + kUndoNameCp1251}), 0) << spelling;
    EXPECT_TRUE(files_.renames().empty()) << spelling;
    EXPECT_EQ(files_.ContentOf("D:\\Music\\" + kUndoNameCp1251), record) << spelling;
  }
}

TEST_F(UndoFileTest, AnUndoFileThatMayNotBeReplacedEndsTheRunBeforeAnyMove) {
  files_.AddFile("D:\\Music\\vesna.mp3");
  files_.AddFile("D:\\Music\\" + kUndoNameCp1251, "old\r\n", testing::kReadOnly);
  // The exit code is 1 here, and the error arrives as an unexpected error instead of a box.
  // Checking before the first move matters: a rename that could not be recorded could not be given
  // back.
  EXPECT_EQ(Run({"/s", "D:\\Music\\vesna.mp3"}), 1);
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_EQ(files_.ContentOf("D:\\Music\\" + kUndoNameCp1251), "old\r\n");
  EXPECT_EQ(conversation_.reported_errors().size(), 1u);
}

}  // namespace
}  // namespace zuleko::sources
