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
// Whether AsciiLowerCase(text) == lowered, without making the copy.
bool AsciiLowerCaseEquals(std::string_view text, std::string_view lowered);

// The text with a line break (CR LF) inserted into every word longer than
// `longest` characters, so that no piece of it is longer: after the last
// "\" or "/" that keeps the piece at least half as long, else at `longest`.
// A box wraps its text at blanks, never inside a word: a long path would
// make it as wide as the screen, or wider. Words are the runs between
// blanks and line ends; everything else stays as it is.
std::string BreakLongWords(std::string_view text, std::size_t longest);

}  // namespace zuleko::text

#endif  // ZULEKO_TEXT_TEXT_OPS_H_
