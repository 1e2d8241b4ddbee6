// The built program given damaged undo files, huge ones, names too long for
// their Cyrillic form and arguments built to confuse it, on real folders.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "tests/support/child_process.h"
#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

class HostileEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.mp3", "b.mp3", "c.mp3"}) folder_.Write(name, name);
  }
  ProcessResult UndoSilently() {
    return RunZuleko({"/silent", "/nocap", folder_ / kUndoName}, folder_.path());
  }
  TestFolder folder_;
};

TEST_F(HostileEndToEnd, GarbageMovesNothing) {
  std::mt19937 random(7);
  std::string garbage(1 << 20, '\0');
  for (char& byte : garbage) byte = static_cast<char>(random() % 255 + 1);  // no NUL
  folder_.Write(kUndoName, garbage);
  const ProcessResult result = UndoSilently();
  EXPECT_EQ(result.exit_code, 2) << result.err;  // lines that name no file
  EXPECT_EQ(folder_.Names(), (Names{"a.mp3", "b.mp3", "c.mp3", kUndoName}));
}

TEST_F(HostileEndToEnd, AHundredMegabytesOfHugeLinesActOnlyOnWhatTheyName) {
  std::string content = "x.mp3=a.mp3\n";
  const std::string huge = std::string(3 << 20, 'q') + "=" + std::string(1 << 20, 'r') + "\r\n";
  while (content.size() < (100u << 20)) content += huge;
  content += "y.mp3=b.mp3";  // no final line break
  folder_.Write(kUndoName, content);

  const ProcessResult result = UndoSilently();
  EXPECT_EQ(result.exit_code, 2) << result.err;  // the huge lines name no file
  EXPECT_EQ(folder_.Names(), (Names{"c.mp3", "x.mp3", "y.mp3", kUndoName}));
  EXPECT_EQ(folder_.Read("x.mp3"), "a.mp3");
  EXPECT_EQ(folder_.Read("y.mp3"), "b.mp3");
  // The two lines carried out are taken out of the undo file; the huge ones,
  // which could not be, stay as they were.
  const std::string left = folder_.Read(kUndoName);
  EXPECT_EQ(left.size(), content.size() - std::string("x.mp3=a.mp3\ny.mp3=b.mp3").size());
  EXPECT_EQ(left.find(".mp3"), std::string::npos);
  EXPECT_EQ(left.substr(0, huge.size()), huge);
}

TEST_F(HostileEndToEnd, MemoryRunningOutWhileReadingEndsTheRunAsALoadErrorAndMovesNothing) {
  if (kAddressSanitizer) GTEST_SKIP() << "the address sanitizer maps more than the limit allows";
  constexpr std::size_t kLimit = 256u << 20;
  // A small undo file loads and applies under the limit...
  folder_.Write(kUndoName, "x.mp3=a.mp3\r\n");
  {
    ChildProcess run({"/silent", "/nocap", folder_ / kUndoName}, folder_.path(), kLimit);
    run.Answer("");
    EXPECT_EQ(run.Wait(), 0) << run.ReadToEnd();
  }
  ASSERT_EQ(folder_.Names(), (Names{"b.mp3", "c.mp3", "x.mp3"}));  // given back, used up

  // ...a gigabyte one (sparse, so it costs no disk) does not fit in memory.
  const std::string content = "a.mp3=x.mp3\r\nb.mp3=b2.mp3\r\n";
  folder_.Write(kUndoName, content);
  ASSERT_EQ(truncate((folder_ / kUndoName).c_str(), 1l << 30), 0);
  ChildProcess run({"/nocap", folder_ / kUndoName}, folder_.path(), kLimit);
  run.Answer("y\n");
  const std::string output = run.ReadToEnd();
  EXPECT_EQ(run.Wait(), 2) << output;
  EXPECT_EQ(output,
            ProgramCaptionUtf8() + "\nОшибка при загрузке файла отмены!\nНедостаточно памяти.\n");
  EXPECT_EQ(folder_.Names(), (Names{"b.mp3", "c.mp3", "x.mp3", kUndoName}));
  std::ifstream undo_file(folder_ / kUndoName, std::ios::binary);
  std::string start(content.size(), '\0');
  undo_file.read(start.data(), static_cast<std::streamsize>(start.size()));
  EXPECT_EQ(start, content);  // the file is not rewritten
}

TEST_F(HostileEndToEnd, ANameWhoseCyrillicFormIsTooLongKeepsItsNameWhole) {
  const long name_max = pathconf(folder_.path().c_str(), _PC_NAME_MAX);
  ASSERT_GT(name_max, 20);
  const auto limit = static_cast<std::size_t>(name_max);
  // Latin letters take one byte in UTF-8, their Cyrillic forms two.
  const std::string too_long = "vesna-" + std::string(limit - 10, 'a') + ".mp3";
  const std::string fits = std::string((limit - 4) / 2, 'a') + ".mp3";
  const std::string fits_cyrillic = [&] {
    std::string name;
    for (std::size_t i = 0; i < (limit - 4) / 2; ++i) name += "а";
    return name + ".mp3";
  }();
  ASSERT_EQ(too_long.size(), limit);
  folder_.Write(too_long, "long");
  folder_.Write(fits, "fits");

  const ProcessResult result = RunZuleko({"/nc", folder_.path()}, folder_.path(), "y\n");
  EXPECT_EQ(result.exit_code, 2) << result.err;
  EXPECT_NE(result.err.find("(имя слишком длинное для файловой системы)"), std::string::npos)
      << result.err;
  EXPECT_EQ(folder_.Names(),
            Sorted({too_long, fits_cyrillic, kUndoName, "а.mp3", "б.mp3", "ц.mp3"}));
  EXPECT_EQ(folder_.Read(too_long), "long");
  EXPECT_EQ(folder_.Read(fits_cyrillic), "fits");

  // Its line is not recorded, so the undo run undoes everything and the
  // record is used up.
  EXPECT_EQ(UndoSilently().exit_code, 0);
  EXPECT_EQ(folder_.Names(), Sorted({too_long, fits, "a.mp3", "b.mp3", "c.mp3"}));
}

TEST_F(HostileEndToEnd, ArgumentsThatNameNothingRenameNothingWhateverTheyHold) {
  std::vector<std::string> arguments = {
      "/s",
      "/nc",
      std::string((128 << 10) - 1, 'a'),  // the longest the system passes
      "\x01\x02\x1b[31m",
      "\"unbalanced",
      "/\x7f",
      "-h",
      folder_ / ("missing/" + std::string(4096, 'x')),
      "\t \r\n"};
  arguments.insert(arguments.end(), 10000, "nothing");
  const ProcessResult result = RunZuleko(arguments, folder_.path());
  // Each names nothing, so the current folder is never listed in their place.
  EXPECT_EQ(result.exit_code, 2) << result.err;
  EXPECT_EQ(folder_.Names(), (Names{"a.mp3", "b.mp3", "c.mp3"}));
}

TEST_F(HostileEndToEnd, AnArgumentThatIsNoTextKeepsTheFolderAsItIs) {
  // Invalid UTF-8 names a file the program can never act on; it was meant
  // as a source, so the current folder is not listed in its place.
  const ProcessResult result = RunZuleko({"/s", "/nc", "bad\xff\xfe"}, folder_.path());
  EXPECT_EQ(result.exit_code, 2) << result.err;
  EXPECT_EQ(folder_.Names(), (Names{"a.mp3", "b.mp3", "c.mp3"}));
}

}  // namespace
}  // namespace zuleko::testing
