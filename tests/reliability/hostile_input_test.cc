// Damaged and hand-edited undo files, and command lines built to confuse the
// splitter, on the in-memory platform: whatever they hold, a run acts only on
// the paths that trustworthy lines name, and never fails on the input itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "control/command_line.h"
#include "control/run.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

const std::string kUndo = "D:\\Music\\" + Cp("Старые имена.txt");

// Each file holds its original path, so that where it ends up tells which
// file it is.
const std::vector<std::string> kFiles = {"D:\\Music\\a.mp3", "D:\\Music\\b.mp3", "D:\\Music\\c.mp3",
                                         "D:\\Music\\Sub\\inner.mp3", "C:\\Elsewhere\\y.mp3"};

std::string Garbage(std::size_t size, unsigned seed, bool with_nul) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(random() % 256);
    if (!with_nul && byte == '\0') byte = '=';
  }
  return bytes;
}

struct UndoCase {
  const char* what;
  std::string content;
  // Where each file of kFiles must be after the run (empty: where it was).
  std::map<std::string, std::string> moved;
};

void PrintTo(const UndoCase& c, std::ostream* os) { *os << c.what; }

class HostileUndoFile : public ::testing::TestWithParam<UndoCase> {
 protected:
  void SetUp() override {
    for (const std::string& path : kFiles) files_.AddFile(path, path);
    files_.AddFile(kUndo, GetParam().content);
  }
  int Run(std::vector<std::string> arguments) {
    std::vector<control::Argument> converted(arguments.begin(), arguments.end());
    return control::RunAndReport(converted, zuleko::control::WindowsProgramConventions(), files_,
                                 conversation_);
  }
  FakeFileSystem files_;
  FakeConversation conversation_;
};

TEST_P(HostileUndoFile, IsShownAndAppliedOnlyToWhatItNames) {
  EXPECT_EQ(Run({"/nocap", kUndo}), 0);  // answered No
  EXPECT_TRUE(files_.renames().empty());
  EXPECT_TRUE(conversation_.reported_errors().empty());

  EXPECT_EQ(Run({"/silent", "/nocap", kUndo}), 0);
  EXPECT_TRUE(conversation_.reported_errors().empty());
  for (const std::string& path : kFiles) {
    const auto it = GetParam().moved.find(path);
    const std::string now = it == GetParam().moved.end() ? path : it->second;
    EXPECT_EQ(files_.ContentOf(now), path) << path << " should be at " << now;
  }
  const auto same_path = [&](const std::string& a, const std::string& b) {
    return text::LowerCase(files_.Normalize(a)) == text::LowerCase(files_.Normalize(b));
  };
  for (const RecordedRename& rename : files_.renames()) {
    if (!rename.succeeded) continue;
    // A moved file, or the folder that took it along.
    const bool expected =
        std::any_of(GetParam().moved.begin(), GetParam().moved.end(), [&](const auto& move) {
          return same_path(move.first, rename.from) ||
                 same_path(std::string(files_.Syntax().FolderOf(move.first)), rename.from);
        });
    EXPECT_TRUE(expected) << "moved unexpectedly: " << rename.from;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contents, HostileUndoFile,
    ::testing::Values(
        UndoCase{"empty", "", {}},
        UndoCase{"garbage without a NUL", Garbage(1 << 16, 1, false), {}},
        UndoCase{"garbage", Garbage(1 << 16, 2, true), {}},
        UndoCase{"a NUL in the middle",
                 std::string("x.mp3=a.mp3\r\n\0y.mp3=b.mp3\r\n", 27),
                 {{"D:\\Music\\a.mp3", "D:\\Music\\x.mp3"}}},
        UndoCase{"lone CR and LF and no final break",
                 "x.mp3=a.mp3\ry.mp3=b.mp3\nz.mp3=c.mp3",
                 {{"D:\\Music\\a.mp3", "D:\\Music\\x.mp3"},
                  {"D:\\Music\\b.mp3", "D:\\Music\\y.mp3"},
                  {"D:\\Music\\c.mp3", "D:\\Music\\z.mp3"}}},
        UndoCase{"two or more equals signs, empty parts, no equals sign",
                 "x.mp3=a.mp3=b.mp3\r\n=c.mp3\r\nb.mp3=\r\nc.mp3\r\n==\r\n\r\n",
                 {}},
        UndoCase{"a line of several megabytes",
                 "x.mp3=a.mp3\r\n" + std::string(5 << 20, 'q') + "=" + std::string(3 << 20, 'r') +
                     "\r\n",
                 {{"D:\\Music\\a.mp3", "D:\\Music\\x.mp3"}}},
        UndoCase{"a folder, renamed in its own folder",
                 "D:\\Music\\Renamed=D:\\Music\\Sub\r\n",
                 {{"D:\\Music\\Sub\\inner.mp3", "D:\\Music\\Renamed\\inner.mp3"}}},
        UndoCase{"a folder moved to another folder", "D:\\Renamed=D:\\Music\\Sub\r\n", {}},
        UndoCase{"paths outside the undo file's folder",
                 "C:\\Elsewhere\\x.mp3=C:\\Elsewhere\\y.mp3\r\n..\\up.mp3=b.mp3\r\n",
                 {{"C:\\Elsewhere\\y.mp3", "C:\\Elsewhere\\x.mp3"}}},
        UndoCase{"a line that would replace another listed file", "b.mp3=a.mp3\r\n", {}}));

// The splitter takes any bytes: its arguments are never empty, hold no double
// quote, and an argument outside quotes holds no blank or control byte.
TEST(HostileCommandLine, SplitsIntoSaneArgumentsWhateverItHolds) {
  std::vector<std::string> lines = {
      "z \"",
      "z \"\"\"",
      "z a\"b",
      "z \"a\" \"b",
      "z \"\"\"\"\"",
      "\"z a b",
      "z \x01\x02\x1f",
      "z \x7f\xff\x98\"",
      "z \t\"\r\n\"x",
      std::string(1 << 20, '"'),
      "z " + std::string(1 << 20, 'a') + "\"" + std::string(1 << 20, ' ')};
  for (unsigned seed = 0; seed < 50; ++seed) lines.push_back(Garbage(4096, seed, true));
  for (const std::string& line : lines) {
    for (const std::string& argument : control::SplitCommandLine(line)) {
      EXPECT_FALSE(argument.empty());
      EXPECT_EQ(argument.find('"'), std::string::npos);
      EXPECT_EQ(argument.find('\0'), std::string::npos);
    }
  }
  EXPECT_EQ(control::SplitCommandLine("z \"a b").at(0),
            "a b");  // an unclosed quote runs to the end
  EXPECT_EQ(control::SplitCommandLine("z " + std::string(1 << 20, 'a')).at(0).size(), 1u << 20);
}

TEST(HostileCommandLine, ArgumentsThatNameNothingLeaveTheDefaultScan) {
  FakeFileSystem files;
  FakeConversation conversation;
  files.AddFile("C:\\Work\\vesna.mp3", "v");
  files.AddFile("C:\\Other\\zima.mp3", "z");
  std::vector<control::Argument> arguments;
  for (const std::string& argument :
       control::SplitCommandLine("z /s /nc \"C:\\Other\\zima.mp3 \x01\x02 " +
                                 std::string(1 << 16, 'x') + " \"\"\xff\"  \"\\\\?\\")) {
    arguments.emplace_back(argument);
  }
  // Where arguments that name nothing are passed over in silence.
  control::Conventions conventions = control::WindowsProgramConventions();
  conventions.unnamed_paths_reported = false;
  EXPECT_EQ(control::RunAndReport(arguments, conventions, files, conversation), 0);
  EXPECT_EQ(files.ContentOf(Cp("C:\\Work\\весна.mp3")), "v");
  EXPECT_EQ(files.ContentOf("C:\\Other\\zima.mp3"), "z");
}

// Found by fuzzing: the fake platform listed the drive's current folder for
// "C:", while the scan's lines ("c:\\name") name files in its root, so that a
// run could rename files it never listed.
TEST(HostileCommandLine, ADriveWithoutAFolderListsAndRenamesItsRoot) {
  FakeFileSystem files;
  FakeConversation conversation;
  files.AddFile("C:\\Work\\vesna.mp3", "in the current folder");
  files.AddFile("C:\\zima.mp3", "in the root");
  const std::vector<control::Argument> arguments{std::string("/s"), std::string("/nc"),
                                                 std::string("C:")};
  EXPECT_EQ(control::RunAndReport(arguments, zuleko::control::WindowsProgramConventions(), files,
                                  conversation),
            0);
  EXPECT_EQ(files.ContentOf(Cp("C:\\зима.mp3")), "in the root");
  EXPECT_EQ(files.ContentOf("C:\\Work\\vesna.mp3"), "in the current folder");
}

}  // namespace
}  // namespace zuleko::testing
