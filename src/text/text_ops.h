// Small operations on CP1251 byte strings that several parts of the program
// share. Positions in the program's rules count from 1; these helpers are the
// one place where that meets C++'s counting from 0.
#ifndef ZULEKO_TEXT_TEXT_OPS_H_
#define ZULEKO_TEXT_TEXT_OPS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace zuleko::text {

// 1-based position of the first occurrence of `pattern` in `text`, searched
// from `from` (1-based); 0 when there is none, or when either is empty.
std::size_t SubstringPosition(std::string_view pattern, std::string_view text,
                              std::size_t from = 1);

// Removes every leading and trailing byte from 0x01 to 0x20 (blanks, tabs and
// the other control characters).
std::string TrimControlBytes(std::string_view text);

// Only A to Z become a to z; every other byte stays as it is.
std::string AsciiLowerCase(std::string_view text);

}  // namespace zuleko::text

#endif  // ZULEKO_TEXT_TEXT_OPS_H_
