/*
 * Checks the help texts and the boxes built from them, with a fake conversation that both loads
 * the texts and records what is shown. The first tests pin the stored texts by size and by chosen
 * lines, so a slip in encoding or line breaks shows up. The later ones replace some texts through
 * SetHelpText where needed, call ShowHelp or ShowCommandLineHelp, and compare the recorded boxes
 * with the same texts joined by hand. Texts stay in CP1251 throughout; Utf8 is applied only to
 * search them for literals written in UTF-8.
 */
#include "control/help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "control/messages.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using testing::Cp;
using testing::FakeConversation;
using testing::Utf8;

// Splits at CR LF and keeps what follows the last one as a line of its own. A text that ends with
// CR LF therefore gives an empty last line: "a\r\nb\r\n" becomes "a", "b", "". The result is never
// empty, so back() can be called on it without a check.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // The step skips both bytes of the line break. When no further break is found the loop ends with
  // pos at the start of the last line, which is added below.
  for (std::size_t end; (end = text.find("\r\n", pos)) != std::string::npos; pos = end + 2) {
    lines.push_back(text.substr(pos, end - pos));
  }
  lines.push_back(text.substr(pos));
  return lines;
}

TEST(HelpTexts, TheUsageTextIsExact) {
  FakeConversation conversation;
  const std::string usage = conversation.LoadHelpText(kHelpUsageText);
  // The size is in CP1251 bytes, one for each character, with CR and LF counted separately.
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
  FakeConversation conversation;
  const std::string options = conversation.LoadHelpText(kHelpOptionsText);
  EXPECT_EQ(options.size(), 701u);
  const std::vector<std::string> lines = Lines(options);
  ASSERT_EQ(lines.size(), 13u);  // no CR LF after the last line
  EXPECT_EQ(lines[0], Cp("/silent\tНе выводить никаких сообщений"));
  EXPECT_EQ(lines[10], Cp("<файл \"Старые имена.txt\">"));
  EXPECT_EQ(lines[12], Cp("\t\t\t           [  === Далее ==>  ]"));
}

TEST(HelpTexts, TheNotesTextFitsTheStringTableBuffer) {
  FakeConversation conversation;
  const std::string notes = conversation.LoadHelpText(kHelpNotesText);
  // At most 1023 bytes, which leaves room for a closing NUL in a buffer of 1024.
  EXPECT_LT(notes.size(), 1024u);
  const std::vector<std::string> lines = Lines(notes);
  EXPECT_EQ(lines[0],
            Cp("   Программа НЕ использует рекурсивный поиск, поэтому файлы в подпапках"));
  EXPECT_EQ(lines[7], Cp("  Особенно не рекомендуется копировать и запускать программу из папок"));
  EXPECT_EQ(lines[9], "");
  // The version in the closing block is the program's own, filled in by the build.
  EXPECT_EQ(lines[10], "\tZuLeKo v" + std::string(kProgramVersion));
  EXPECT_NE(lines.back(), "");  // ends without CR LF
  // An id without a text gives an empty string and no error.
  EXPECT_EQ(conversation.LoadHelpText(4), "");
}

TEST(HelpTexts, TheAddedOptionsTextNamesEachInTheOptionsStyle) {
  FakeConversation conversation;
  const std::string added = conversation.LoadHelpText(kHelpAddedOptionsText);
  EXPECT_LT(added.size(), 1024u);
  const std::vector<std::string> lines = Lines(added);
  // It answers the notes' first line, which says subfolders are not searched.
  EXPECT_EQ(lines[0], Cp("   Поиск в подпапках есть, но только по"));
  // Each option begins a line, its description after a tab or on the next
  // line after one, as in the options text.
  for (const std::string option : {"/smart", "/subdirs", "/dirnames"}) {
    // The option must fill the whole line or be followed by a tab. A mention in the middle of a
    // line does not count, nor does a longer word that merely begins with the option.
    const auto begins = [&](const std::string& line) {
      return line == option || line.rfind(option + "\t", 0) == 0;
    };
    const auto found = std::find_if(lines.begin(), lines.end(), begins);
    // Stops the test before the iterator is dereferenced below.
    ASSERT_NE(found, lines.end()) << option;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), begins), 1) << option;
    if (*found == option) {
      // The iterator points into a vector, so found[1] is the line after the option, where its
      // description must begin with a tab.
      EXPECT_EQ(found[1].front(), '\t') << option;
    }
  }
  EXPECT_NE(Utf8(added).find("/sm, /sd, /dn"), std::string::npos);
  EXPECT_NE(lines.back(), "");  // ends without CR LF, as the notes do
}

// Four texts make three boxes, because the options text follows the usage text directly in the
// first one. That works without a separator since the usage text already ends with CR LF.
TEST(ShowHelp, ShowsTheFirstTwoTextsJoinedThenTheThirdThenTheAddedOptions) {
  FakeConversation conversation;
  ShowHelp(conversation);
  ASSERT_EQ(conversation.boxes().size(), 3u);
  EXPECT_EQ(conversation.boxes()[0].text, conversation.LoadHelpText(kHelpUsageText) +
                                              conversation.LoadHelpText(kHelpOptionsText));
  EXPECT_EQ(conversation.boxes()[1].text, conversation.LoadHelpText(kHelpNotesText));
  EXPECT_EQ(conversation.boxes()[2].text, conversation.LoadHelpText(kHelpAddedOptionsText));
  for (const auto& box : conversation.boxes()) {
    EXPECT_EQ(box.caption, HelpCaption());
    EXPECT_EQ(box.kind, platform::BoxKind::kInformation);
  }
}

TEST(ShowCommandLineHelp, TellsOfSmartAndTheLinuxOptions) {
  FakeConversation conversation;
  ShowCommandLineHelp(conversation);
  ASSERT_EQ(conversation.boxes().size(), 1u);
  const std::string help = Utf8(conversation.boxes()[0].text);
  for (const char* option :
       {"/smart, /sm, --smart", "/subdirs, /sd, -r, --recursive", "/dirnames, /dn, --dirnames",
        "--dry-run", "--version", "hunspell-ru"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

// The number of boxes does not depend on what the texts hold: a box whose text is missing is still
// shown, and the joined box keeps the part that could be loaded.
TEST(ShowHelp, ATextThatCannotBeLoadedCountsAsEmpty) {
  FakeConversation conversation;
  conversation.SetHelpText(kHelpOptionsText, "");
  conversation.SetHelpText(kHelpNotesText, "");
  ShowHelp(conversation);
  ASSERT_EQ(conversation.boxes().size(), 3u);
  EXPECT_EQ(conversation.boxes()[0].text, conversation.LoadHelpText(kHelpUsageText));
  EXPECT_EQ(conversation.boxes()[1].text, "");
}

TEST(ShowCommandLineHelp, IsTheOwnHelpInOnePageThenTheLinuxForms) {
  FakeConversation conversation;
  ShowCommandLineHelp(conversation);
  ASSERT_EQ(conversation.boxes().size(), 1u);
  const std::string options = conversation.LoadHelpText(kHelpOptionsText);
  // The options text up to the page marker's line, its line break kept.
  const std::string options_in_one_page = options.substr(0, options.rfind("\r\n") + 2);
  // The options text keeps its last line break, so one more CR LF makes the blank line before the
  // notes. The notes end without a break and need two for the same gap.
  EXPECT_EQ(conversation.boxes()[0].text,
            conversation.LoadHelpText(kHelpUsageText) + options_in_one_page + "\r\n" +
                conversation.LoadHelpText(kHelpNotesText) + "\r\n\r\n" + LinuxFormsHelp());
  EXPECT_EQ(conversation.boxes()[0].caption, HelpCaption());
  EXPECT_EQ(conversation.boxes()[0].kind, platform::BoxKind::kInformation);
  // The marker points to a next box, and here everything is in one.
  EXPECT_EQ(conversation.boxes()[0].text.find(HelpPageMarker()), std::string::npos);
}

// The marker is dropped only from the very end of the options text. In the last case text follows
// it, so it stays. Dropping it leaves the rest untouched, and a text that is the marker alone
// leaves nothing.
TEST(ShowCommandLineHelp, KeepsAnOptionsTextThatDoesNotEndWithTheMarker) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"/silent\tx", "/silent\tx"},
      {HelpPageMarker(), ""},
      {"a\r\n" + HelpPageMarker() + "\r\nb", "a\r\n" + HelpPageMarker() + "\r\nb"},
  };
  for (const auto& [options, shown] : cases) {
    FakeConversation conversation;
    // Short usage and notes texts keep the expected result readable. For "/silent\tx" the box
    // holds "U\r\n/silent\tx\r\nN\r\n\r\n" and then the Linux forms.
    conversation.SetHelpText(kHelpUsageText, "U\r\n");
    conversation.SetHelpText(kHelpOptionsText, options);
    conversation.SetHelpText(kHelpNotesText, "N");
    ShowCommandLineHelp(conversation);
    ASSERT_EQ(conversation.boxes().size(), 1u);
    EXPECT_EQ(conversation.boxes()[0].text, "U\r\n" + shown + "\r\nN\r\n\r\n" + LinuxFormsHelp())
        << options;
  }
}

}  // namespace
}  // namespace zuleko::control
