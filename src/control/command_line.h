// Splitting the raw command line into arguments, by the program's own rules
// (not the C runtime's): a backslash never escapes a double quote.
#ifndef ZULEKO_CONTROL_COMMAND_LINE_H_
#define ZULEKO_CONTROL_COMMAND_LINE_H_

#include <string>
#include <string_view>
#include <vector>

namespace zuleko::control {

// The arguments of a raw command line (CP1251): the tokens after the first,
// which names the program, up to the first empty token. Double quotes group
// blanks into a token and are dropped; a pair of them standing alone is no
// token at all; a NUL ends the text.
std::vector<std::string> SplitCommandLine(std::string_view line);

// The same rules over UTF-16, as Windows hands the line over. The rules only
// look at quotes, blanks, control characters and NUL, which CP1251 and UTF-16
// share, so splitting first and converting each argument afterwards gives
// the same arguments, and a character without a CP1251 form spoils only the
// argument that holds it.
std::vector<std::u16string> SplitCommandLine(std::u16string_view line);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_COMMAND_LINE_H_
