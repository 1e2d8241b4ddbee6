// The undo file as users give it back: from another folder, from a copy,
// after several runs, after a stopped run, and hand-made or planted ones.
// Every file holds its own original name, so that where it ends up tells
// which file it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

class GivingBack : public ::testing::Test {
 protected:
  // Files named as given, each holding its own name, under `folder`.
  void WriteOriginals(const std::string& folder, const Names& names) {
    for (const std::string& name : names) folder_.Write(folder + "/" + name, name);
  }
  // The names under `folder` are `names` exactly, each file with its own
  // content: the originals are back and nothing else is there.
  void ExpectOriginals(const std::string& folder, const Names& names) {
    EXPECT_EQ(folder_.Names(folder), Sorted(names)) << folder;
    for (const std::string& name : names) EXPECT_EQ(folder_.Read(folder + "/" + name), name);
  }
  TestFolder folder_;
};

const Names kOriginals = {"vesna.mp3", "zima.mp3"};

// A run started in one folder, given back from another.
struct Place {
  const char* what;
  const char* run_in;        // below the test folder ("" for itself)
  const char* run_argument;  // "" for none; "@" starts an absolute path
  const char* give_back_in;  // below the test folder
  const char* give_back_as;  // the undo file as given; "@" starts an absolute path
};

void PrintTo(const Place& place, std::ostream* os) { *os << place.what; }

class FromAnotherFolder : public GivingBack, public ::testing::WithParamInterface<Place> {
 protected:
  std::string Resolved(const char* argument) {
    const std::string text = argument;
    return text.rfind("@", 0) == 0 ? folder_.path() + text.substr(1) : text;
  }
  std::string In(const char* below) { return *below == '\0' ? folder_.path() : folder_ / below; }
};

TEST_P(FromAnotherFolder, RestoresEveryNameAndTouchesNothingElse) {
  const Place& place = GetParam();
  WriteOriginals("r1/Music", kOriginals);
  folder_.Write("r1/Music/Music/keep.txt", "keep");
  folder_.Write("r1/Other/vesna.mp3", "unrelated");
  std::vector<std::string> arguments{"/s"};
  if (*place.run_argument != '\0') arguments.push_back(Resolved(place.run_argument));
  ASSERT_EQ(RunZuleko(arguments, In(place.run_in)).exit_code, 0);
  ASSERT_EQ(folder_.Names("r1/Music"), Sorted(Names{"Music", kUndoName, "Весна.Mp3", "Зима.Mp3"}));
  // An unrelated file that a line relative to the wrong folder would find.
  folder_.Write("r1/Music/Music/Весна.Mp3", "keep");

  const ProcessResult result =
      RunZuleko({"/nocap", Resolved(place.give_back_as)}, In(place.give_back_in), "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(folder_.Names("r1/Music"), Sorted(Names{"Music", "vesna.mp3", "zima.mp3"}));
  for (const std::string& name : kOriginals) EXPECT_EQ(folder_.Read("r1/Music/" + name), name);
  EXPECT_EQ(folder_.Read("r1/Music/Music/Весна.Mp3"), "keep");
  EXPECT_EQ(folder_.Names("r1/Music/Music"), Sorted(Names{"keep.txt", "Весна.Mp3"}));
  EXPECT_EQ(folder_.Names("r1/Other"), Names{"vesna.mp3"});
  EXPECT_EQ(folder_.Read("r1/Other/vesna.mp3"), "unrelated");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FromAnotherFolder,
    ::testing::Values(Place{"relative folder, given back by its bare name from within", "r1",
                            "Music", "r1/Music", "Старые имена.txt"},
                      Place{"relative folder, given back through a relative path", "r1", "Music",
                            "r1/Other", "../Music/Старые имена.txt"},
                      Place{"relative folder, given back through an absolute path", "r1", "Music",
                            "r1/Other", "@/r1/Music/Старые имена.txt"},
                      Place{"no argument, given back from above", "r1/Music", "", "r1",
                            "Music/Старые имена.txt"},
                      Place{"absolute folder, given back through a relative path", "r1/Other",
                            "@/r1/Music", "", "r1/Music/Старые имена.txt"},
                      Place{"a folder through \"..\", given back from within", "r1/Other",
                            "../Music", "r1/Music", "./Старые имена.txt"}));

TEST_F(GivingBack, FileArgumentsFromAnotherFolderAreRecordedByBareNames) {
  WriteOriginals("Music", kOriginals);
  ASSERT_EQ(RunZuleko({"/s", "Music/vesna.mp3", "Music/zima.mp3"}, folder_.path()).exit_code, 0);
  EXPECT_EQ(folder_.Read("Music/" + kUndoName), Cp("zima.mp3=Зима.Mp3\r\nvesna.mp3=Весна.Mp3\r\n"));
  ASSERT_EQ(RunZuleko({"/s", "/nocap", kUndoName}, folder_ / "Music").exit_code, 0);
  ExpectOriginals("Music", kOriginals);
}

TEST_F(GivingBack, AFileOutsideTheUndoFilesFolderIsRecordedByItsAbsolutePath) {
  WriteOriginals("Pop", {"leto.mp3"});
  WriteOriginals("Music", kOriginals);
  ASSERT_EQ(RunZuleko({"/s", "Pop/leto.mp3", "Music"}, folder_.path()).exit_code, 0);
  EXPECT_EQ(folder_.Read("Music/" + kUndoName),
            Cp("zima.mp3=Зима.Mp3\r\nvesna.mp3=Весна.Mp3\r\n" + (folder_ / "Pop/leto.mp3") + "=" +
               (folder_ / "Pop/Лето.Mp3") + "\r\n"));
  ASSERT_EQ(RunZuleko({"/s", "/nocap", kUndoName}, folder_ / "Music").exit_code, 0);
  ExpectOriginals("Music", kOriginals);
  ExpectOriginals("Pop", {"leto.mp3"});
}

TEST_F(GivingBack, ACopiedFoldersUndoFileActsOnTheCopy) {
  WriteOriginals("Album", kOriginals);
  ASSERT_EQ(RunZuleko({"/s", folder_ / "Album"}, "/").exit_code, 0);
  std::filesystem::copy(folder_ / "Album", folder_ / "Copy");
  ASSERT_EQ(RunZuleko({"/s", "/nocap", folder_ / ("Copy/" + kUndoName)}, "/").exit_code, 0);
  ExpectOriginals("Copy", kOriginals);
  EXPECT_EQ(folder_.Names("Album"), Sorted(Names{kUndoName, "Весна.Mp3", "Зима.Mp3"}));
}

TEST_F(GivingBack, WithoutNocapATreeComesBackExactly) {
  WriteOriginals("m", {"cover.jpg", "vesna.mp3"});
  WriteOriginals("m/vnutri", {"zima.mp3"});
  ASSERT_EQ(RunZuleko({"/s", "/subdirs", "/dirnames", "m"}, folder_.path()).exit_code, 0);
  ASSERT_EQ(folder_.Names("m"), Sorted(Names{kUndoName, "Внутри", "Весна.Mp3", "Цовер.Jpg"}));
  // As the plain shortcut sends it, or as it is dropped on the program.
  const ProcessResult result = RunZuleko({"m/" + kUndoName}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(folder_.Names("m"), Sorted(Names{"cover.jpg", "vesna.mp3", "vnutri"}));
  EXPECT_EQ(folder_.Read("m/cover.jpg"), "cover.jpg");
  ExpectOriginals("m/vnutri", {"zima.mp3"});
}

TEST_F(GivingBack, ThreeRunsThenOneGiveBackBringTheNamesFromBeforeTheFirst) {
  // The first two runs without capitals; a fourth file comes between them;
  // the third run gives capitals, renaming again what the first two renamed.
  WriteOriginals("m", {"vesna.mp3", "zima.mp3", "leto.mp3"});
  ASSERT_EQ(RunZuleko({"/s", "/nocap", "m"}, folder_.path()).exit_code, 0);
  WriteOriginals("m", {"osen'.mp3"});
  ASSERT_EQ(RunZuleko({"/s", "/nocap", "m"}, folder_.path()).exit_code, 0);
  ASSERT_EQ(RunZuleko({"/s", "m"}, folder_.path()).exit_code, 0);
  EXPECT_EQ(folder_.Names("m"),
            Sorted(Names{kUndoName, "Весна.Mp3", "Зима.Mp3", "Лето.Mp3", "Осень.Mp3"}));
  // Every earlier record kept after the newest.
  EXPECT_EQ(folder_.Read("m/" + kUndoName),
            Cp("осень.mp3=Осень.Mp3\r\nлето.mp3=Лето.Mp3\r\nзима.mp3=Зима.Mp3\r\n"
               "весна.mp3=Весна.Mp3\r\nosen'.mp3=осень.mp3\r\nzima.mp3=зима.mp3\r\n"
               "vesna.mp3=весна.mp3\r\nleto.mp3=лето.mp3\r\n"));

  const ProcessResult result = RunZuleko({"/nocap", "m/" + kUndoName}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  ExpectOriginals("m", {"vesna.mp3", "zima.mp3", "leto.mp3", "osen'.mp3"});
}

TEST_F(GivingBack, RunGiveBackRunGiveBackEndsOnTheOriginalNames) {
  WriteOriginals("m", kOriginals);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(RunZuleko({"/s", "m"}, folder_.path()).exit_code, 0);
    ASSERT_EQ(RunZuleko({"/s", "/nocap", "m/" + kUndoName}, folder_.path()).exit_code, 0);
    ExpectOriginals("m", kOriginals);
  }
}

TEST_F(GivingBack, AnInterruptedRunIsGivenBackWithoutFailures) {
  // What a run stopped half way leaves: its undo file names all 20 moves,
  // only the first 10 happened.
  std::string record;
  for (int i = 19; i >= 0; --i) {
    const std::string name = "pesnya " + std::to_string(i) + ".mp3";
    const std::string renamed = "Песня " + std::to_string(i) + ".Mp3";
    record += name + "=" + renamed + "\r\n";
    folder_.Write(i < 10 ? renamed : name, name);
  }
  folder_.Write(kUndoName, Cp(record));
  const ProcessResult result = RunZuleko({"/nocap", kUndoName}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, "");
  // Only what is left to move is asked about; the rest is counted.
  EXPECT_EQ(result.terminal.find("Песня 15.Mp3="), std::string::npos) << result.terminal;
  EXPECT_NE(result.terminal.find("Песня 5.Mp3=pesnya 5.mp3"), std::string::npos) << result.terminal;
  EXPECT_NE(result.terminal.find("ещё 10 файлов уже названы так"), std::string::npos)
      << result.terminal;
  EXPECT_NE(result.out.find("Переименовано файлов: 10 из 10; 10 файлов уже названы так."),
            std::string::npos)
      << result.out;
  EXPECT_EQ(folder_.Names().size(), 20u);  // every name back, the record used up
  for (int i = 0; i < 20; ++i) {
    const std::string name = "pesnya " + std::to_string(i) + ".mp3";
    EXPECT_EQ(folder_.Read(name), name);
  }
}

TEST_F(GivingBack, APlantedUndoFileMovesNoFileBetweenFolders) {
  folder_.Write("d/payload.txt", "payload");
  folder_.Write("outside/secret.txt", "secret");
  const std::string planted =
      "outside/moved-here.txt=d/payload.txt\r\nd/grabbed.txt=outside/secret.txt\r\n";
  folder_.Write("d/" + kUndoName, planted);
  for (const char* silent : {"", "/silent"}) {
    std::vector<std::string> arguments{"/nocap", folder_ / ("d/" + kUndoName)};
    if (*silent != '\0') arguments.push_back(silent);
    const ProcessResult result = RunZuleko(arguments, folder_.path(), "y\n");
    EXPECT_EQ(result.exit_code, 2) << silent;
    EXPECT_EQ(folder_.Names("d"), Sorted(Names{kUndoName, "payload.txt"}));
    EXPECT_EQ(folder_.Names("outside"), Names{"secret.txt"});
    EXPECT_EQ(folder_.Read("d/" + kUndoName), planted);  // kept: not carried out
    if (*silent == '\0') {
      EXPECT_EQ(result.out.find("Переименовать?"), std::string::npos) << result.out;
      EXPECT_NE(result.err.find("Пропущена строка: d/payload.txt=outside/moved-here.txt "
                                "(строка переносит файл в другую папку)"),
                std::string::npos)
          << result.err;
    }
  }
}

TEST_F(GivingBack, LinesThatAreNoMovesAreSaidAndNotCounted) {
  folder_.Write("b.mp3", "b");
  folder_.Write(kUndoName, "=b.mp3\r\nb.mp3=\r\nx=y=z\r\n\r\n=\r\n");
  const ProcessResult result = RunZuleko({"/nocap", kUndoName}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out.find("Переименовать?"), std::string::npos) << result.out;
  EXPECT_EQ(result.err,
            "ZuLeKo v0.2\n"
            "Пропущена строка: b.mp3= (в строке нет старого или нового имени)\n"
            "Пропущена строка: =b.mp3 (в строке нет старого или нового имени)\n"
            "Пропущена строка: y=z=x (в строке больше одного знака =)\n");
  EXPECT_EQ(folder_.Names(), Sorted(Names{"b.mp3", kUndoName}));
}

TEST_F(GivingBack, FilesThatBearTheirNamesAlreadyAreCountedNotListed) {
  folder_.Write("Весна.Mp3");
  folder_.Write("zima.mp3");
  folder_.Write("leto.mp3");
  const ProcessResult dry = RunZuleko({"-n", "."}, folder_.path());
  EXPECT_EQ(dry.out, "./leto.mp3=./Лето.Mp3\n./zima.mp3=./Зима.Mp3\nещё 1 файл уже назван так\n");
  const ProcessResult result = RunZuleko({"."}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out.find("Весна.Mp3="), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("Переименовано файлов: 2 из 2; 1 файл уже назван так."),
            std::string::npos)
      << result.out;
}

TEST_F(GivingBack, ALinkAtTheUndoFilesNameIsReplacedNeverWrittenThrough) {
  folder_.Write("m/vesna.mp3");
  folder_.Write("elsewhere/target.txt", "keep");
  ASSERT_EQ(symlink("../elsewhere/target.txt", (folder_ / ("m/" + kUndoName)).c_str()), 0);
  ASSERT_EQ(RunZuleko({"/s", "/nc", "m"}, folder_.path()).exit_code, 0);
  struct stat st {};
  ASSERT_EQ(lstat((folder_ / ("m/" + kUndoName)).c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(folder_.Read("elsewhere/target.txt"), "keep");
  // What the link led to is no record: it is neither read nor kept.
  EXPECT_EQ(folder_.Read("m/" + kUndoName), Cp("vesna.mp3=весна.mp3\r\n"));
}

// A run killed between giving a file its new name as a second link and
// removing the old one (where the file system refuses the rename that cannot
// replace) leaves two names of one file: the give-back leaves only the old.
TEST_F(GivingBack, ASecondNameLeftByAKilledMoveIsRemoved) {
  WriteOriginals("m", {"vesna.mp3"});
  ASSERT_EQ(link((folder_ / "m/vesna.mp3").c_str(), (folder_ / "m/Весна.Mp3").c_str()), 0);
  folder_.Write("m/" + kUndoName, Cp("vesna.mp3=Весна.Mp3\r\n"));
  const ProcessResult back =
      RunZuleko({"/silent", "/nocap", folder_ / ("m/" + kUndoName)}, folder_.path());
  EXPECT_EQ(back.exit_code, 0) << back.out << back.err;
  ExpectOriginals("m", {"vesna.mp3"});
}

}  // namespace
}  // namespace zuleko::testing
