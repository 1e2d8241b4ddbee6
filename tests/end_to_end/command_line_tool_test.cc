// The built program as a Linux command-line tool: it acts only on what was
// named, says what it did and did not do, and its undo file holds exactly the
// moves that happened, in the order that undoes them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

class CommandLineTool : public ::testing::Test {
 protected:
  ProcessResult Run(const std::vector<std::string>& arguments, const std::string& input = "") {
    return RunZuleko(arguments, folder_.path(), input);
  }
  TestFolder folder_;
};

TEST_F(CommandLineTool, AMistypedPathRenamesNothingAndSaysSo) {
  folder_.Write("vesna.mp3");
  ProcessResult result = Run({"/silent", folder_ / "Muisc"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(folder_.Names(), Names{"vesna.mp3"});

  // One warning, all there is to say: no "nothing to do", no help after it.
  // A file written as a folder names nothing either.
  folder_.Write("notes.txt");
  for (const std::string& path : {folder_ / "Muisc", folder_ / "notes.txt/"}) {
    result = Run({path});
    EXPECT_EQ(result.exit_code, 2) << path;
    EXPECT_EQ(result.err, "ZuLeKo v0.2\nНет такого файла или папки: " + path + "\n");
    EXPECT_EQ(result.out, "") << path;
  }
  EXPECT_EQ(folder_.Names(), (Names{"notes.txt", "vesna.mp3"}));
}

TEST_F(CommandLineTool, HelpAndVersionNeverOfferTheCurrentFolder) {
  folder_.Write("vesna.mp3");
  for (const char* help : {"--help", "-h"}) {
    const ProcessResult result = Run({help}, "y\n");
    EXPECT_EQ(result.exit_code, 0) << help;
    EXPECT_NE(result.out.find("man zuleko"), std::string::npos) << help;
    EXPECT_NE(result.out.find("/smart, /sm, --smart"), std::string::npos) << help;
    EXPECT_EQ(result.out.find("Переименовать?"), std::string::npos) << help;
  }
  for (const char* version : {"--version", "-V"}) {
    const ProcessResult result = Run({version}, "y\n");
    EXPECT_EQ(result.exit_code, 0) << version;
    EXPECT_EQ(result.out.rfind("ZuLeKo ", 0), 0u) << result.out;
    EXPECT_EQ(result.out.find('\n'), result.out.size() - 1) << result.out;
  }
  EXPECT_EQ(folder_.Names(), Names{"vesna.mp3"});
}

TEST_F(CommandLineTool, HelpIsTheProgramsOwnInOnePageThenTheLinuxForms) {
  std::string own = Run({"/help"}).out;
  // The third box, of the options added since, --help tells in its own words.
  const std::size_t added_box = own.rfind(testing::Utf8(control::HelpCaption()) + "\n");
  ASSERT_NE(added_box, std::string::npos) << own;
  EXPECT_NE(own.find("/subdirs\t", added_box), std::string::npos) << own;
  own.erase(added_box);
  // The page marker and the second box's caption give way to an empty line.
  const std::string page_break =
      "\t\t\t           [  === Далее ==>  ]\n" + testing::Utf8(control::HelpCaption()) + "\n";
  const std::size_t marker = own.find(page_break);
  ASSERT_NE(marker, std::string::npos) << own;
  const std::string own_in_one_page =
      own.substr(0, marker) + "\n" + own.substr(marker + page_break.size());

  const ProcessResult result = Run({"--help"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  ASSERT_EQ(result.out.rfind(own_in_one_page, 0), 0u) << result.out;
  const std::string linux_forms = result.out.substr(own_in_one_page.size());
  for (const char* form : {"-n, --dry-run", "\n  -- ", "-h, --help", "-V, --version", "0 - ",
                           "1 - ", "2 - ", "man zuleko"}) {
    EXPECT_NE(linux_forms.find(form), std::string::npos) << form << " in:\n" << linux_forms;
  }
  EXPECT_EQ(result.out.find("Далее"), std::string::npos);
}

TEST_F(CommandLineTool, APathIsTheArgumentExactlyAsGiven) {
  // A file manager passes a name with a blank at its end as it is.
  folder_.Write("pesnja.mp3 ", "blank");
  folder_.Write("vesna.mp3 ", "blank");
  folder_.Write("vesna.mp3", "plain");
  folder_.Write("zima.mp3", "other");
  const ProcessResult result = Run({"/s", "/nc", folder_ / "pesnja.mp3 ", folder_ / "vesna.mp3 "});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Read("песня.mp3 "), "blank");
  EXPECT_EQ(folder_.Read("весна.mp3 "), "blank");
  EXPECT_EQ(folder_.Read("vesna.mp3"), "plain");
  EXPECT_EQ(folder_.Read("zima.mp3"), "other");
}

TEST_F(CommandLineTool, DoubleDashMakesEveryLaterArgumentAPath) {
  folder_.Write("-n/vesna.mp3");
  folder_.Write("zima.mp3");
  const ProcessResult result = Run({"/s", "/nc", "--", "-n"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Names("-n"), Sorted(Names{kUndoName, "весна.mp3"}));
  EXPECT_EQ(folder_.Names(), Sorted(Names{"-n", "zima.mp3"}));
}

TEST_F(CommandLineTool, ADryRunShowsTheListAndTouchesNothing) {
  folder_.Write("vesna.mp3");
  for (const char* dry_run : {"-n", "--dry-run"}) {
    const ProcessResult result = Run({dry_run, folder_.path()}, "y\n");
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, (folder_ / "vesna.mp3") + "=" + (folder_ / "Весна.Mp3") + "\n");
    EXPECT_EQ(folder_.Names(), Names{"vesna.mp3"});
  }
}

TEST_F(CommandLineTool, SmartRenamesAsWrittenAndTheUndoFileGivesTheNamesBack) {
  folder_.Write("Zhanna - YA SVOBODEN.mp3", "one");
  folder_.Write("01_kino_-_noch'.MP3", "two");
  ProcessResult result = Run({"/silent", "--smart", folder_.path()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Names(),
            Sorted(Names{"01_кино_-_ночь.MP3", "Жанна - Я СВОБОДЕН.mp3", kUndoName}));
  EXPECT_EQ(folder_.Read("Жанна - Я СВОБОДЕН.mp3"), "one");

  result = Run({"/silent", "/nocap", folder_ / kUndoName});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  // Given back, the record is used up.
  EXPECT_EQ(folder_.Names(), Sorted(Names{"01_kino_-_noch'.MP3", "Zhanna - YA SVOBODEN.mp3"}));
}

TEST_F(CommandLineTool, ARunThatMovedNothingLeavesTheUndoFileItFound) {
  // The unrelated Cyrillic file is in the way: nothing moves, and the undo
  // file of an earlier run stays byte for byte.
  folder_.Write("vesna-zima.mp3", "latin");
  folder_.Write("Весна-Зима.mp3", "unrelated");
  const std::string earlier = Cp("a.mp3=б.mp3\r\n");
  folder_.Write(kUndoName, earlier);
  ProcessResult result = Run({"/s", folder_.path()});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(folder_.Read(kUndoName), earlier);

  // Without an earlier undo file, none is left behind.
  ASSERT_EQ(unlink((folder_ / kUndoName).c_str()), 0);
  result = Run({"/s", folder_.path()});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(folder_.Names(), Sorted(Names{"vesna-zima.mp3", "Весна-Зима.mp3"}));
}

TEST_F(CommandLineTool, ChainsAndSwapsComeBackExactly) {
  // A hand-made list, applied swapped: a chain (c to d, then b into the
  // freed c, then a into b) and a swap of x and y through t.
  for (const char* name : {"a", "b", "c", "x", "y"}) folder_.Write(name, name);
  folder_.Write(kUndoName, "d=c\r\nc=b\r\nb=a\r\nt=x\r\nx=y\r\ny=t\r\n");
  ProcessResult result = Run({"/s", "/nc", folder_ / kUndoName});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  // Every line carried out: the record is used up, and no reverse record
  // is written in its place.
  EXPECT_EQ(folder_.Names(), Sorted(Names{"b", "c", "d", "x", "y"}));
  EXPECT_EQ(folder_.Read("d"), "c");
  EXPECT_EQ(folder_.Read("b"), "a");
  EXPECT_EQ(folder_.Read("x"), "y");
}

TEST_F(CommandLineTool, ARunWithFailuresIsUndoneExactly) {
  folder_.Write("jama.mp3", "j");
  folder_.Write("yama.mp3", "y");
  folder_.Write("leto.mp3", "l");
  const Names before = folder_.Names();
  ASSERT_EQ(Run({"/s", "/nc", folder_.path()}).exit_code, 2);  // yama meets jama's new name
  ASSERT_EQ(Run({"/s", "/nc", folder_ / kUndoName}).exit_code, 0);
  EXPECT_EQ(folder_.Names(), before);
}

TEST_F(CommandLineTool, AFolderThatCannotBeReadSaysWhyAndEndsWithTwo) {
  folder_.Write("locked/vesna.mp3");
  const std::string locked = folder_ / "locked";
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  // Root reads any folder: the run is made as nobody, in a folder nobody may
  // enter but not read.
  ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
  std::vector<std::string> command{ZulekoBinary(), locked};
  if (geteuid() == 0) {
    command.insert(command.begin(),
                   {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  }
  const ProcessResult result = RunCommand(command, folder_.path());
  ASSERT_EQ(chmod(locked.c_str(), 0755), 0);
  EXPECT_EQ(result.exit_code, 2) << result.err;
  EXPECT_NE(result.err.find("Папка не прочитана: " + locked + " (нет прав на чтение папки)"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find("Нечего переименовывать"), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");  // no help in its place
  EXPECT_EQ(folder_.Names("locked"), Names{"vesna.mp3"});
}

TEST_F(CommandLineTool, AFolderWhosePathHoldsAnEqualsSignIsRenamedAndGivenBack) {
  folder_.Write("a=b/vesna.mp3", "v");
  folder_.Write("a=b/x=y.mp3", "left out");
  ProcessResult result = Run({"/nc", folder_ / "a=b"}, "y\n");
  EXPECT_EQ(result.exit_code, 2) << result.err;  // the file whose name holds "="
  EXPECT_NE(result.err.find("Пропущен файл: " + (folder_ / "a=b/x=y.mp3")), std::string::npos)
      << result.err;
  EXPECT_EQ(folder_.Names("a=b"), Sorted(Names{kUndoName, "x=y.mp3", "весна.mp3"}));
  EXPECT_EQ(folder_.Read("a=b/" + kUndoName), Cp("vesna.mp3=весна.mp3\r\n"));
  result = Run({"/s", "/nc", folder_ / ("a=b/" + kUndoName)});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Names("a=b"), Sorted(Names{"vesna.mp3", "x=y.mp3"}));
}

TEST_F(CommandLineTool, ProgNeverListsAFolderOfPrograms) {
  // An installed copy, in a folder the shell searches for commands.
  const std::string bin = folder_ / "bin";
  folder_.Write("bin/cat", "program");
  folder_.Write("bin/grep", "program");
  {
    std::ifstream in(ZulekoBinary(), std::ios::binary);
    std::ofstream out(bin + "/zuleko", std::ios::binary);
    out << in.rdbuf();
  }
  ASSERT_EQ(chmod((bin + "/zuleko").c_str(), 0755), 0);
  const std::string path = bin + ":" + std::getenv("PATH");
  const ProcessResult result =
      RunProgram(bin + "/zuleko", {"/prog"}, folder_.path(), "y\n", {"PATH=" + path});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find(bin), std::string::npos) << result.err;
  EXPECT_EQ(folder_.Names("bin"), Sorted(Names{"cat", "grep", "zuleko"}));

  // The same copy kept in a music folder lists that folder.
  folder_.Write("music/vesna.mp3");
  ASSERT_EQ(rename((bin + "/zuleko").c_str(), (folder_ / "music/zuleko").c_str()), 0);
  const ProcessResult music =
      RunProgram(folder_ / "music/zuleko", {"/prog", "/s"}, folder_.path(), "", {"PATH=" + path});
  EXPECT_EQ(music.exit_code, 0) << music.err;
  EXPECT_EQ(folder_.Names("music"), Sorted(Names{kUndoName, "Весна.Mp3", "zuleko"}));
}

}  // namespace
}  // namespace zuleko::testing
