#include "control/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace zuleko::control {
namespace {

using Args = std::vector<std::string>;

struct SplitCase {
  std::string line;
  Args arguments;
};

void PrintTo(const SplitCase& c, std::ostream* os) { testing::PrintCaseText(c.line, os); }

class CommandLineSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplitting, GivesTheArguments) {
  EXPECT_EQ(SplitCommandLine(GetParam().line), GetParam().arguments);
}

TEST_P(CommandLineSplitting, GivesTheSameArgumentsFromUtf16) {
  std::vector<std::u16string> expected;
  for (const std::string& argument : GetParam().arguments) {
    expected.push_back(text::Cp1251ToUtf16(argument));
  }
  EXPECT_EQ(SplitCommandLine(text::Cp1251ToUtf16(GetParam().line)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CommandLineSplitting,
    ::testing::Values(SplitCase{"zuleko.exe", {}}, SplitCase{"", {}},
                      SplitCase{"zuleko.exe /s  C:\\Music\t/nocap", {"/s", "C:\\Music", "/nocap"}},
                      // The program's own token may be quoted and hold blanks.
                      SplitCase{"\"C:\\Program Files\\zuleko.exe\" a", {"a"}},
                      // Quoted blanks belong to the argument; trimming comes later.
                      SplitCase{"z \" C:\\Music \"", {" C:\\Music "}},
                      SplitCase{"z \"  \" x", {"  ", "x"}},
                      // An empty pair of quotes is no argument.
                      SplitCase{"z \"\" a \"\"\"\" b", {"a", "b"}},
                      // A quoted run may lie inside a word.
                      SplitCase{"z C:\\My\" \"Music", {"C:\\My Music"}},
                      SplitCase{"z a\"b c\"d\"e f\"", {"ab cde f"}},
                      // A backslash does not protect a double quote.
                      SplitCase{"z \"D:\\\" next", {"D:\\", "next"}},
                      // A lone double quote at the very end ends the arguments.
                      SplitCase{"z a \"", {"a"}},
                      // An unterminated quote runs to the end of the line.
                      SplitCase{"z \"a b", {"a b"}},
                      // Control bytes separate like blanks; a NUL ends the line.
                      SplitCase{"z a\x01"
                                "b\x1f"
                                "c",
                                {"a", "b", "c"}},
                      SplitCase{std::string("z a\0b c", 7), {"a"}},
                      // Non-ASCII bytes are ordinary characters.
                      SplitCase{"z \xC2\xE5\xF1\xED\xE0.mp3", {"\xC2\xE5\xF1\xED\xE0.mp3"}}));

// Units whose low byte is a blank, a quote or NUL are ordinary characters
// (U+0120, U+0122, U+0100), and so are the halves of a surrogate pair.
TEST(Utf16CommandLineSplitting, ReadsWholeUnitsNotTheirLowByte) {
  EXPECT_EQ(SplitCommandLine(u"z a\u0120b c\u0122d\u0100e \U0001D11E.mp3"),
            (std::vector<std::u16string>{u"a\u0120b", u"c\u0122d\u0100e", u"\U0001D11E.mp3"}));
}

}  // namespace
}  // namespace zuleko::control
