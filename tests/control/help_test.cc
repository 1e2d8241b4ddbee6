#include "control/help.h"

#include <gtest/gtest.h>

#include "tests/support/fake_platform.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using testing::Cp;
using testing::FakePlatform;
using testing::Utf8;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  for (std::size_t end; (end = text.find("\r\n", pos)) != std::string::npos; pos = end + 2) {
    lines.push_back(text.substr(pos, end - pos));
  }
  lines.push_back(text.substr(pos));
  return lines;
}

TEST(HelpTexts, TheUsageTextIsExact) {
  FakePlatform fake;
  const std::string usage = fake.LoadHelpText(kHelpUsageText);
  EXPECT_EQ(usage.size(), 416u);
  const std::vector<std::string> lines = Lines(usage);
  ASSERT_EQ(lines.size(), 12u);  // eleven lines, each ending with CR LF
  EXPECT_EQ(lines[0], Cp("Программа переимнования файлов в транслите, например MP3шек."));
  EXPECT_EQ(lines[5], " ZULEKO [/help] |");
  EXPECT_EQ(lines[6], "\t[/silent] [/nocap] [/nodic] [/nofilt]");
  EXPECT_EQ(lines[7], Cp("\t[/prog] [/work] [<файл>] [<папка>] |"));
  EXPECT_EQ(lines[8], Cp("\t[<файл \"Старые имена.txt\">]"));
  EXPECT_EQ(lines[10], Cp("/help\tВывод полной справки с отменой остальных команд."));
  EXPECT_EQ(lines[11], "");
}

TEST(HelpTexts, TheOptionsTextIsExactAndPointsToTheNextBox) {
  FakePlatform fake;
  const std::string options = fake.LoadHelpText(kHelpOptionsText);
  EXPECT_EQ(options.size(), 701u);
  const std::vector<std::string> lines = Lines(options);
  ASSERT_EQ(lines.size(), 13u);  // no CR LF after the last line
  EXPECT_EQ(lines[0], Cp("/silent\tНе выводить никаких сообщений"));
  EXPECT_EQ(lines[10], Cp("<файл \"Старые имена.txt\">"));
  EXPECT_EQ(lines[12], Cp("\t\t\t           [  === Далее ==>  ]"));
}

TEST(HelpTexts, TheNotesTextFitsTheStringTableBuffer) {
  FakePlatform fake;
  const std::string notes = fake.LoadHelpText(kHelpNotesText);
  EXPECT_LT(notes.size(), 1024u);
  const std::vector<std::string> lines = Lines(notes);
  EXPECT_EQ(lines[0],
            Cp("   Программа НЕ использует рекурсивный поиск, поэтому файлы в подпапках"));
  EXPECT_EQ(lines[7], Cp("  Особенно не рекомендуется копировать и запускать программу из папок"));
  EXPECT_EQ(lines[9], "");
  // The version in the closing block is the program's own, filled in by the build.
  EXPECT_EQ(lines[10], "\tZuLeKo v" + std::string(kProgramVersion));
  EXPECT_NE(lines.back(), "");  // ends without CR LF
  EXPECT_EQ(fake.LoadHelpText(4), "");
}

TEST(ShowHelp, ShowsTheFirstTwoTextsJoinedThenTheThird) {
  FakePlatform fake;
  ShowHelp(fake);
  ASSERT_EQ(fake.boxes().size(), 2u);
  EXPECT_EQ(fake.boxes()[0].text,
            fake.LoadHelpText(kHelpUsageText) + fake.LoadHelpText(kHelpOptionsText));
  EXPECT_EQ(fake.boxes()[1].text, fake.LoadHelpText(kHelpNotesText));
  for (const auto& box : fake.boxes()) {
    EXPECT_EQ(box.caption, Cp("О программе ZuLeKo v0.2"));
    EXPECT_EQ(box.kind, platform::BoxKind::kInformation);
  }
}

TEST(ShowHelp, ACommandLineToolAlsoTellsItsOwnOptionsAndSmart) {
  FakePlatform fake;
  platform::PlatformTraits traits = fake.Traits();
  traits.command_line_tool = true;
  fake.SetTraits(traits);
  ShowHelp(fake);
  ASSERT_EQ(fake.boxes().size(), 3u);
  const std::string tool_help = Utf8(fake.boxes()[2].text);
  for (const char* option : {"/smart, /sm, --smart", "--dry-run", "--version", "hunspell-ru"}) {
    EXPECT_NE(tool_help.find(option), std::string::npos) << option;
  }
}

TEST(ShowHelp, ATextThatCannotBeLoadedCountsAsEmpty) {
  FakePlatform fake;
  fake.SetHelpText(kHelpOptionsText, "");
  fake.SetHelpText(kHelpNotesText, "");
  ShowHelp(fake);
  ASSERT_EQ(fake.boxes().size(), 2u);
  EXPECT_EQ(fake.boxes()[0].text, fake.LoadHelpText(kHelpUsageText));
  EXPECT_EQ(fake.boxes()[1].text, "");
}

}  // namespace
}  // namespace zuleko::control
