// The built program on real temporary folders, answered through its
// standard input, as a user at a terminal runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

// Runs the built program on files laid out in a temporary folder and checks the exit code, the
// printed text and the names and contents left behind. GoogleTest makes a new fixture for each
// test, so folder_ is not shared between tests, while a later run within one test meets what the
// earlier one left. Here exit code 0 covers both success and a refusal, 2 means that something
// asked was not done, and 1 is an unexpected error.
class EndToEnd : public ::testing::Test {
 protected:
  // The empty default input leaves a question without an answer, so a test that expects renames
  // passes a yes or a silent option. Runs without a path act on folder_, as it is handed over as
  // the current folder.
  ProcessResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return RunZuleko(arguments, folder_.path(), input);
  }
  TestFolder folder_;
};

TEST_F(EndToEnd, AFileArgumentIsRenamedAfterYes) {
  folder_.Write("vesna-zima.mp3", "track");
  const ProcessResult result = Run({"/nocap", folder_ / "vesna-zima.mp3"}, "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Names(), Sorted(Names{kUndoName, "весна-зима.mp3"}));
  EXPECT_EQ(folder_.Read("весна-зима.mp3"), "track");
  // With the output sent to a file, the question is asked on the terminal
  // the answer is typed on, and the file gets what was done.
  // Asked on a terminal, the lines are numbered.
  EXPECT_EQ(result.terminal,
            "Переименовать?\n 1  " + (folder_ / "vesna-zima.mp3") + "=" +
                (folder_ / "весна-зима.mp3") +
                "\nПереименовать 1 файл? (да/нет/номера строк, которые пропустить): ");
  EXPECT_EQ(result.out, "Переименовано файлов: 1 из 1.\n");
}

TEST_F(EndToEnd, WithoutAnAnswerNothingIsRenamed) {
  folder_.Write("vesna-zima.mp3");
  // End of input, a bare Enter and two spelled refusals. No round may change anything, so one file
  // serves all four, and the exact listing also shows that no undo file is left.
  for (const char* input : {"", "\n", "n\n", "нет\n"}) {
    const ProcessResult result = Run({folder_ / "vesna-zima.mp3"}, input);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(folder_.Names(), Names{"vesna-zima.mp3"}) << input;
  }
}

TEST_F(EndToEnd, AnExistingTargetIsNeverReplaced) {
  folder_.Write("vesna.mp3", "old");
  folder_.Write("весна.mp3", "already here");
  folder_.Write("zima.mp3", "z");
  // Something asked was not done: the exit code says so.
  EXPECT_EQ(Run({"/s", "/nc", folder_.path()}).exit_code, 2);
  EXPECT_EQ(folder_.Names(), Sorted(Names{kUndoName, "vesna.mp3", "весна.mp3", "зима.mp3"}));
  // Contents tell the two files apart: had they traded names, the listing would look the same.
  EXPECT_EQ(folder_.Read("весна.mp3"), "already here");
  EXPECT_EQ(folder_.Read("vesna.mp3"), "old");
}

TEST_F(EndToEnd, AFolderIsRenamedRecordedInCp1251AndUndoneExactly) {
  folder_.Write("Music/vesna-zima.mp3", "1");
  folder_.Write("Music/noch' i den'.mp3", "2");
  folder_.Write("Music/.hidden.mp3", "h");
  folder_.Write("Music/Folder.jpg", "f");
  folder_.Write("Music/Sub/leto.mp3", "s");
  const std::string music = folder_ / "Music";

  ProcessResult result = Run({music}, ConfirmAnswersUtf8().yes_words.back() + "\n");
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // The hyphenated name gets a capital on each side of the hyphen and keeps .mp3, while the other
  // gets one at its start and one in its extension. The hidden file, Folder.jpg and Sub stay as
  // they are.
  EXPECT_EQ(folder_.Names("Music"), Sorted(Names{".hidden.mp3", "Folder.jpg", "Sub", kUndoName,
                                                 "Весна-Зима.mp3", "Ночь и день.Mp3"}));
  EXPECT_EQ(folder_.Names("Music/Sub"), Names{"leto.mp3"});
  // Named from the undo file's own folder, last move first.
  EXPECT_EQ(folder_.Read("Music/" + kUndoName),
            Cp("vesna-zima.mp3=Весна-Зима.mp3\r\nnoch' i den'.mp3=Ночь и день.Mp3\r\n"));

  // An undo line has the old name first, so giving it back moves the right-hand name to the
  // left-hand one: Весна-Зима.mp3 becomes vesna-zima.mp3 again.
  result = Run({"/nocap", "/silent", folder_ / ("Music/" + kUndoName)});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // Every line carried out, the record is used up.
  EXPECT_EQ(folder_.Names("Music"), Sorted(Names{".hidden.mp3", "Folder.jpg", "Sub",
                                                 "noch' i den'.mp3", "vesna-zima.mp3"}));
  EXPECT_EQ(folder_.Read("Music/vesna-zima.mp3"), "1");
  EXPECT_EQ(folder_.Read("Music/noch' i den'.mp3"), "2");
}

TEST_F(EndToEnd, WithoutArgumentsTheCurrentFolderIsRenamedByBareNames) {
  folder_.Write("vesna.mp3");
  const ProcessResult result = Run({"/s"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Names(), Sorted(Names{"Весна.Mp3", kUndoName}));
  EXPECT_EQ(folder_.Read(kUndoName), Cp("vesna.mp3=Весна.Mp3\r\n"));
}

TEST_F(EndToEnd, PathsAreUsedInTheirOwnLetterCase) {
  // Needs a temporary folder on a file system that heeds letter case; elsewhere both writes would
  // land in one folder.
  folder_.Write("Music/vesna.mp3");
  folder_.Write("music/zima.mp3");
  EXPECT_EQ(Run({"/s", "/nc", folder_ / "Music"}).exit_code, 0);
  EXPECT_EQ(folder_.Names("Music"), Sorted(Names{kUndoName, "весна.mp3"}));
  EXPECT_EQ(folder_.Names("music"), Names{"zima.mp3"});
}

TEST_F(EndToEnd, AnOptionIsOnlyAnOption) {
  // "/work" lists the current folder; it is never also taken as the path
  // "/work", which may exist on this machine.
  folder_.Write("vesna.mp3");
  // Answering no lets the question be checked while the file stays. The question shows full paths,
  // unlike the bare names of an undo file.
  const ProcessResult result = Run({"/w", "/nc"}, "n\n");
  EXPECT_EQ(result.terminal,
            "Переименовать?\n 1  " + folder_.path() + "/vesna.mp3=" + folder_.path() +
                "/весна.mp3\nПереименовать 1 файл? (да/нет/номера строк, которые пропустить): ");
  EXPECT_EQ(result.out, "Ничего не переименовано.\n");
}

TEST_F(EndToEnd, NamesWithoutACp1251FormAreNeverTouched) {
  // An accented Latin letter, a Chinese character, an emoji and a lone FF byte, which is not valid
  // UTF-8 at all.
  for (const char* name :
       {"caf\xC3\xA9.mp3", "\xE4\xB8\xAD.mp3", "\xF0\x9F\x8E\xB5.mp3", "bad\xFF.mp3"}) {
    folder_.Write(name);
  }
  folder_.Write("Жара.mp3");
  folder_.Write("vesna.mp3");
  // Names passed over while listing a folder are no failure, so the run still ends with 0.
  EXPECT_EQ(Run({"/s", "/nc"}).exit_code, 0);
  EXPECT_EQ(folder_.Names(),
            Sorted(Names{"bad\xFF.mp3", "caf\xC3\xA9.mp3", kUndoName, "Жара.mp3", "весна.mp3",
                         "\xE4\xB8\xAD.mp3", "\xF0\x9F\x8E\xB5.mp3"}));
  // A name that is already as it should be is no move, so it is not recorded.
  EXPECT_EQ(folder_.Read(kUndoName), Cp("vesna.mp3=весна.mp3\r\n"));
}

TEST_F(EndToEnd, AnArgumentWithoutACp1251FormNamesNothing) {
  folder_.Write("Music/caf\xC3\xA9.mp3");
  const ProcessResult result = Run({"/s", folder_ / "Music/caf\xC3\xA9.mp3"});
  // Here the file was named outright, so leaving it alone counts as something asked and not done.
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(folder_.Names("Music"), Names{"caf\xC3\xA9.mp3"});
}

TEST_F(EndToEnd, ALinkIsRenamedAsALinkAndItsTargetStays) {
  folder_.Write("target.mp3", "t");
  ASSERT_EQ(symlink("target.mp3", (folder_ / "link.mp3").c_str()), 0);
  EXPECT_EQ(Run({"/s", "/nc", folder_ / "link.mp3"}).exit_code, 0);
  EXPECT_EQ(folder_.Names(), Sorted(Names{kUndoName, "target.mp3", "линк.mp3"}));
  struct stat st {};
  // lstat looks at the link itself; stat would follow it to target.mp3 and the check below would
  // fail even for a correct rename.
  ASSERT_EQ(lstat((folder_ / "линк.mp3").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(EndToEnd, WhenTheUndoFileCannotBeWrittenNothingIsRenamed) {
  folder_.Write("vesna.mp3");
  folder_.Write(kUndoName + "/blocker");  // a folder stands at the undo file's name
  const ProcessResult result = Run({"/s", folder_.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("Непредвиденная ошибка"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find(kUndoName), std::string::npos) << result.err;
  // vesna.mp3 still has its old name, so the record has to be written before the first move: a run
  // that could not be undone does not begin.
  EXPECT_EQ(folder_.Names(), Sorted(Names{"vesna.mp3", kUndoName}));
}

TEST_F(EndToEnd, AnUnreadableUndoFileShowsItsErrorAndMovesNothing) {
  folder_.Write("vesna.mp3");
  // A pipe is refused even when the tests run as root, whom file permissions would not stop. A
  // plain blocking open for reading would wait here for a writer and hang the test.
  ASSERT_EQ(mkfifo((folder_ / kUndoName).c_str(), 0600), 0);
  // The yes would accept vesna.mp3, yet the undo file that fails to load holds back the other
  // argument too.
  const ProcessResult result = Run({folder_ / "vesna.mp3", folder_ / kUndoName}, "y\n");
  EXPECT_EQ(result.exit_code, 2);
  // And why: what was refused, and the system's reason.
  EXPECT_EQ(result.err.rfind(ProgramCaptionUtf8() +
                                 "\nОшибка при загрузке файла отмены!\n"
                                 "не удалось открыть файл " +
                                 (folder_ / kUndoName) + ": ",
                             0),
            0u)
      << result.err;
  EXPECT_EQ(folder_.Names(), Sorted(Names{"vesna.mp3", kUndoName}));
}

TEST_F(EndToEnd, NothingToDoWarnsAndShowsTheShortHelp) {
  const ProcessResult result = Run({});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, ProgramCaptionUtf8() + "\nНечего переименовывать!\n");
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix
  // and leaves the rest of the help text open.
  EXPECT_EQ(result.out.rfind("О программе \nПрограмма переимнования", 0), 0u) << result.out;
}

TEST_F(EndToEnd, HelpShowsBothBoxesAndEndsTheRun) {
  folder_.Write("vesna.mp3");
  const ProcessResult result = Run({"/silent", "/?"});
  EXPECT_EQ(result.exit_code, 0);
  // The searched text joins the end of the first box to the caption of the second, so one match
  // proves both boxes and their order.
  EXPECT_NE(result.out.find("[  === Далее ==>  ]\n" + HelpCaptionUtf8() + "\n"), std::string::npos);
  EXPECT_EQ(folder_.Names(), Names{"vesna.mp3"});
}

TEST_F(EndToEnd, ProgNeverListsTheProgramItself) {
  const ProcessResult result = Run({"/prog"}, "n\n");
  EXPECT_EQ(result.out.find("/zuleko="), std::string::npos) << result.out;
}

}  // namespace
}  // namespace zuleko::testing
