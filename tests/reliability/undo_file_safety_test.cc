// Undo files that are damaged, hand-edited in another encoding, or planted
// as links by someone who shares the folder, given to the built program:
// no record is ever lost, nothing is read or written through a link, and
// what a killed save left behind goes with the next save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

using namespace std::string_literals;

// The bytes of a text in UTF-16 with its byte-order mark.
std::string Utf16(const std::string& utf8, bool big_endian) {
  const std::u16string units = text::Cp1251ToUtf16(Cp(utf8));
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

class UndoFileSafety : public ::testing::Test {
 protected:
  std::string UndoPath(const std::string& below = "") const {
    return folder_ / (below.empty() ? kUndoName : below + "/" + kUndoName);
  }
  TestFolder folder_;
};

// --- Damaged lines: passed over, shown readably, kept; nothing after them lost ---

struct DamagedLine {
  const char* what;
  std::string line;  // CP1251 bytes, as a hand-edited file may hold them
  std::string shown;
  std::string reason;
};

void PrintTo(const DamagedLine& c, std::ostream* os) { *os << c.what; }

class DamagedLines : public UndoFileSafety, public ::testing::WithParamInterface<DamagedLine> {};

TEST_P(DamagedLines, ArePassedOverAndKeptAndTheLinesAfterThemGiveBack) {
  const DamagedLine& c = GetParam();
  folder_.Write("Весна.Mp3", "vesna");
  folder_.Write("Звезда.Mp3", "zvezda");
  const std::string record =
      Cp("vesna.mp3=Весна.Mp3\r\n") + c.line + "\r\n" + Cp("zvezda.mp3=Звезда.Mp3\r\n");
  folder_.Write(kUndoName, record);

  const ProcessResult result = RunZuleko({"/nocap", kUndoName}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find("Пропущена строка: " + c.shown + " (" + c.reason + ")\n"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.terminal.find("zvezda.mp3"), std::string::npos) << "asked: " << result.terminal;
  EXPECT_EQ(folder_.Read("vesna.mp3"), "vesna");
  EXPECT_EQ(folder_.Read("zvezda.mp3"), "zvezda");
  // The damaged line stays, byte for byte, and is all that stays.
  EXPECT_EQ(folder_.Read(kUndoName), c.line + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLines,
    ::testing::Values(DamagedLine{"a NUL alone", "q\0"s, "q<00>",
                                  "в строке есть нулевые или управляющие символы"},
                      DamagedLine{"a NUL inside a pair", "abc\0def=ghi"s, "abc<00>def=ghi",
                                  "в строке есть нулевые или управляющие символы"},
                      DamagedLine{"a terminal escape", "a\x1b[2K=b", "a<1B>[2K=b",
                                  "в строке есть нулевые или управляющие символы"},
                      DamagedLine{
                          "a line longer than two paths", "x.mp3=" + std::string(70000, 'y'),
                          "x.mp3=" + std::string(94, 'y') + "…", "строка слишком длинная"}));

TEST_F(UndoFileSafety, ANulInTheFirstLineLosesNothingSilently) {
  folder_.Write("nul2/Весна.Mp3", "vesna");
  folder_.Write("nul2/Звезда.Mp3", "zvezda");
  const std::string record =
      "vesna.mp3=" + Cp("Весна.Mp3") + "\r\nq\0\r\n"s + "zvezda.mp3=" + Cp("Звезда.Mp3") + "\r\n";
  folder_.Write("nul2/" + kUndoName, "q\0\r\n"s + record);
  const ProcessResult result = RunZuleko({"/silent", "/nocap", UndoPath("nul2")}, folder_.path());
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(folder_.Names("nul2"), Sorted(Names{kUndoName, "vesna.mp3", "zvezda.mp3"}));
  EXPECT_EQ(folder_.Read("nul2/" + kUndoName), "q\0\r\nq\0\r\n"s);
}

// --- Hand-edited undo files in the encodings editors save in ---

struct Encoding {
  const char* what;
  std::string (*encode)(const std::string& utf8);
};

void PrintTo(const Encoding& c, std::ostream* os) { *os << c.what; }

class Encodings : public UndoFileSafety, public ::testing::WithParamInterface<Encoding> {};

TEST_P(Encodings, AreReadAsWhatTheyAreAndTheRecordWrittenBackIsWindows1251) {
  folder_.Write("Весна.Mp3", "vesna");
  folder_.Write("Зима.Mp3", "zima");
  folder_.Write("Лето.Mp3", "leto");
  // A line with a character that Windows-1251 has no form for, and one that
  // names a file that is gone: neither can be carried out, both stay.
  folder_.Write(kUndoName, GetParam().encode("vesna.mp3=Весна.Mp3\r\nzima.mp3=Зима.Mp3\r\n"
                                             "leto.mp3=Лето.Mp3\r\n"
                                             "gone.mp3=Пропал.Mp3\r\n"));
  const ProcessResult result = RunZuleko({"/s", "/nocap", kUndoName}, folder_.path());
  EXPECT_EQ(result.exit_code, 2) << result.err;  // the file that is gone
  EXPECT_EQ(folder_.Names(), Sorted(Names{kUndoName, "leto.mp3", "vesna.mp3", "zima.mp3"}));
  EXPECT_EQ(folder_.Read(kUndoName), Cp("gone.mp3=Пропал.Mp3\r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Encodings,
    ::testing::Values(Encoding{"UTF-16 little-endian, as Notepad saves \"Unicode\"",
                               [](const std::string& utf8) { return Utf16(utf8, false); }},
                      Encoding{"UTF-16 big-endian",
                               [](const std::string& utf8) { return Utf16(utf8, true); }},
                      Encoding{"UTF-8 with a byte-order mark",
                               [](const std::string& utf8) { return "\xEF\xBB\xBF" + utf8; }},
                      Encoding{"UTF-8 without one", [](const std::string& utf8) { return utf8; }},
                      Encoding{"UTF-8 with LF line ends", [](const std::string& utf8) {
                                 std::string lf;
                                 for (const char c : utf8) {
                                   if (c != '\r') lf += c;
                                 }
                                 return lf;
                               }}));

TEST_F(UndoFileSafety, LinesWindows1251CannotHoldAreKeptAsTheyWereInAUtf8File) {
  folder_.Write("Весна.Mp3", "vesna");
  // Marked as UTF-8, since a line that is no valid UTF-8 makes a file
  // without the mark Windows-1251.
  folder_.Write(kUndoName,
                "\xEF\xBB\xBF"
                "café.mp3=Кафе.Mp3\r\nvesna.mp3=Весна.Mp3\r\n\xC3(=x\r\n");
  const ProcessResult result = RunZuleko({"/nocap", kUndoName}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.err.find("Пропущена строка: caf<U+00E9>.mp3=Кафе.Mp3 (в строке есть знаки, "
                            "которых нет в кодировке Windows-1251)"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(folder_.Read("vesna.mp3"), "vesna");
  // The rest of the record is Windows-1251, as always; these lines are the
  // bytes the file had.
  EXPECT_EQ(folder_.Read(kUndoName), "café.mp3=Кафе.Mp3\r\n\xC3(=x\r\n");
}

TEST_F(UndoFileSafety, Windows1251TextThatIsValidUtf8ByChanceStaysWindows1251) {
  // "Рё" and "Рў" are the bytes of "и" and "Т" in UTF-8, but letters here.
  folder_.Write("Рў.mp3", "t");
  folder_.Write("Т.mp3", "utf-8 reading");
  folder_.Write(kUndoName, Cp("Рё.mp3=Рў.mp3\r\n"));
  EXPECT_EQ(RunZuleko({"/s", "/nocap", kUndoName}, folder_.path()).exit_code, 0);
  EXPECT_EQ(folder_.Read("Рё.mp3"), "t");
  EXPECT_EQ(folder_.Read("Т.mp3"), "utf-8 reading");
}

// --- Links planted at the undo file's name ---

// A private file of another user's, that a run must neither read nor change:
// no read permission (which stops a run that is not root), and an access
// time long past (which any read moves, where the file system keeps them).
class PlantedLink : public UndoFileSafety {
 protected:
  void SetUp() override {
    folder_.Write("home/key", "SECRET");
    ASSERT_EQ(utimensat(AT_FDCWD, (folder_ / "home/key").c_str(), kLongAgo, 0), 0);
    ASSERT_EQ(chmod((folder_ / "home/key").c_str(), 0), 0);
    ASSERT_EQ(lstat((folder_ / "home/key").c_str(), &before_), 0);
  }
  void TearDown() override { chmod((folder_ / "home/key").c_str(), 0600); }

  void ExpectKeyUntouched() {
    struct stat after {};
    ASSERT_EQ(lstat((folder_ / "home/key").c_str(), &after), 0);
    EXPECT_EQ(after.st_atim.tv_sec, before_.st_atim.tv_sec) << "the private file was read";
    EXPECT_EQ(after.st_mtim.tv_sec, before_.st_mtim.tv_sec) << "the private file was changed";
    EXPECT_EQ(after.st_mode, before_.st_mode);
    chmod((folder_ / "home/key").c_str(), 0600);
    EXPECT_EQ(folder_.Read("home/key"), "SECRET");
  }

  // The undo file is a regular file of its own now, with a new file's
  // permissions, and holds the run's record and nothing else.
  void ExpectOwnRecord(const std::string& below, const std::string& record) {
    struct stat st {};
    ASSERT_EQ(lstat(UndoPath(below).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    EXPECT_EQ(folder_.Read(below + "/" + kUndoName), record);
  }

  static constexpr struct timespec kLongAgo[2] = {{1000000000, 0}, {1000000000, 0}};
  struct stat before_ {};
};

TEST_F(PlantedLink, ToAPrivateFileIsReplacedAndTheFileIsNeitherReadNorChanged) {
  folder_.Write("shared/vesna.mp3");
  ASSERT_EQ(symlink((folder_ / "home/key").c_str(), UndoPath("shared").c_str()), 0);
  const ProcessResult result = RunZuleko({"/nocap", "shared"}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err,
            "ZuLeKo v0.2\nНа месте файла отмены была ссылка; она заменена файлом "
            "отмены, а то, на что она указывала, не прочитано и не изменено: shared/" +
                kUndoName + "\n");
  ExpectOwnRecord("shared", Cp("vesna.mp3=весна.mp3\r\n"));
  ExpectKeyUntouched();
}

TEST_F(PlantedLink, ThatLeadsNowhereIsReplacedAndStopsNoRun) {
  folder_.Write("shared/vesna.mp3");
  ASSERT_EQ(symlink("../nowhere/at/all", UndoPath("shared").c_str()), 0);
  const ProcessResult result = RunZuleko({"/s", "/nocap", "shared"}, folder_.path());
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(folder_.Names("shared"), Sorted(Names{kUndoName, "весна.mp3"}));
  ExpectOwnRecord("shared", Cp("vesna.mp3=весна.mp3\r\n"));
  EXPECT_FALSE(folder_.Exists("nowhere"));
}

TEST_F(PlantedLink, GivenBackIsNotReadAndTheFileItLeadsToStays) {
  folder_.Write("shared/Весна.Mp3");
  ASSERT_EQ(symlink((folder_ / "home/key").c_str(), UndoPath("shared").c_str()), 0);
  const ProcessResult result = RunZuleko({"/s", "/nocap", UndoPath("shared")}, folder_.path());
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(folder_.Names("shared"), Sorted(Names{kUndoName, "Весна.Mp3"}));
  ExpectKeyUntouched();
}

// --- Permissions and what a killed save leaves ---

TEST_F(UndoFileSafety, TheRecordKeepsThePermissionsOfTheUndoFileItReplaces) {
  folder_.Write("vesna.mp3");
  folder_.Write(kUndoName, "earlier.mp3=Раньше.mp3\r\n");
  ASSERT_EQ(chmod(UndoPath().c_str(), 0640), 0);
  ASSERT_EQ(RunZuleko({"/s", "/nocap", "."}, folder_.path()).exit_code, 0);
  struct stat st {};
  ASSERT_EQ(stat(UndoPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(UndoFileSafety, TheTemporaryFilesOfKilledSavesGoWithTheNextSave) {
  folder_.Write("vesna.mp3");
  folder_.Write(".zuleko-save-4242-0", "half a record");
  folder_.Write(".zuleko-save-1-17", "");
  // Names of the user's own that merely begin alike stay.
  folder_.Write(".zuleko-save-notes", "mine");
  folder_.Write(".zuleko-save-1-2-3", "mine");
  ASSERT_EQ(RunZuleko({"/s", "/nocap", "."}, folder_.path()).exit_code, 0);
  EXPECT_EQ(folder_.Names(),
            Sorted(Names{".zuleko-save-1-2-3", ".zuleko-save-notes", kUndoName, "весна.mp3"}));
}

// --- The undo file's name belongs to the record ---

TEST_F(UndoFileSafety, NoRunGivesAFileTheUndoFilesName) {
  // Read as people write it, "Starye imena" is the undo file's name: the
  // next run there would take the user's file for its record.
  folder_.Write("Kino/Starye imena.txt", "mine");
  const ProcessResult result = RunZuleko({"--smart", "Kino"}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out.find("Переименовать?"), std::string::npos) << result.out;
  EXPECT_NE(result.err.find("Пропущена строка: Kino/Starye imena.txt=Kino/Старые имена.txt "
                            "(имя \"Старые имена.txt\" принадлежит файлу отмены)\n"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(folder_.Names("Kino"), Names{"Starye imena.txt"});
  EXPECT_EQ(folder_.Read("Kino/Starye imena.txt"), "mine");
}

TEST_F(UndoFileSafety, AGiveBackNeitherMovesTheUndoFileNorMakesItsName) {
  // A hand-edited record: one line would rename the undo file itself away,
  // one would give a file its name (in another letter case), one would do
  // so in a folder below.
  folder_.Write("a.txt", "a");
  folder_.Write("sub/b.txt", "b");
  folder_.Write("vesna.mp3", "vesna");
  const std::string record =
      Cp("Весна.Mp3=vesna.mp3\r\nstarye.txt=Старые имена.txt\r\n"
         "СТАРЫЕ ИМЕНА.TXT=a.txt\r\nsub/старые имена.txt=sub/b.txt\r\n");
  folder_.Write(kUndoName, record);
  const ProcessResult result = RunZuleko({"/nocap", kUndoName}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 2);
  for (const char* line : {"Старые имена.txt=starye.txt", "a.txt=СТАРЫЕ ИМЕНА.TXT",
                           "sub/b.txt=sub/старые имена.txt"}) {
    EXPECT_NE(result.err.find("Пропущена строка: " + std::string(line) +
                              " (имя \"Старые имена.txt\" принадлежит файлу отмены)\n"),
              std::string::npos)
        << result.err;
  }
  EXPECT_EQ(folder_.Names(), Sorted(Names{"a.txt", "sub", kUndoName, "Весна.Mp3"}));
  EXPECT_EQ(folder_.Names("sub"), Names{"b.txt"});
  // The lines passed over stay on record; the one carried out is gone.
  EXPECT_EQ(folder_.Read(kUndoName),
            Cp("starye.txt=Старые имена.txt\r\n"
               "СТАРЫЕ ИМЕНА.TXT=a.txt\r\nsub/старые имена.txt=sub/b.txt\r\n"));
}

}  // namespace
}  // namespace zuleko::testing
