/*
 * Searches, trims, lowers and wraps byte strings, one byte at a time and without a locale. The
 * functions keep no state and leave their input as it is; the ones that change text return a new
 * string.
 */
#include "text/text_ops.h"

namespace zuleko::text {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A zero byte does not count, so trimming stops at it.
bool IsControlOrBlank(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x01 && b <= 0x20;
}

}  // namespace

std::size_t SubstringPosition(std::string_view pattern, std::string_view text, std::size_t from) {
  if (pattern.empty() || text.empty() || from == 0) return 0;
  // A start beyond the text finds nothing and gives 0. Looking for "b" in "abcb" from 3 starts at
  // index 2, finds index 3 and returns 4.
  const std::size_t found = text.find(pattern, from - 1);
  return found == std::string_view::npos ? 0 : found + 1;
}

std::string TrimControlBytes(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsControlOrBlank(text[begin])) ++begin;
  while (end > begin && IsControlOrBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string AsciiLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

// Only `text` is lowered here: a capital A to Z in `lowered` can never match.
bool AsciiLowerCaseEquals(std::string_view text, std::string_view lowered) {
  if (text.size() != lowered.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (AsciiLower(text[i]) != lowered[i]) return false;
  }
  return true;
}

std::string BreakLongWords(std::string_view text, std::size_t longest) {
  // A limit of zero means no breaking; the loop below needs room for at least one character in a
  // piece.
  if (longest == 0) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t word_length = 0;  // of the piece of the current word on its row
  std::size_t word_start = 0;   // where that piece begins in `out`
  for (const char c : text) {
    if (c == ' ' || c == '\r' || c == '\n') {
      out += c;
      word_length = 0;
      continue;
    }
    if (word_length == 0) word_start = out.size();
    if (word_length == longest) {
      // Break after a separator in the piece's second half, if there is one.
      const std::size_t separator = std::string_view(out).substr(word_start).find_last_of("\\/");
      // With `longest` 6, "ab\cdefgh" is cut when "f" arrives: the separator ends a piece of 3,
      // which is at least (6 + 1) / 2 = 3. In "a\bcdefg" that piece would be 2, so the cut falls
      // after six characters.
      const bool at_separator =
          separator != std::string_view::npos && separator + 1 >= (longest + 1) / 2;
      const std::size_t cut = at_separator ? word_start + separator + 1 : out.size();
      out.insert(cut, "\r\n");
      word_start = cut + 2;
      // What stood behind the separator has moved to the new row and counts towards its length:
      // "cde" in the example, so 3.
      word_length = out.size() - word_start;
    }
    out += c;
    ++word_length;
  }
  return out;
}

}  // namespace zuleko::text
