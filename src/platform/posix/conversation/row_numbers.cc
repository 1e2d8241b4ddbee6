/*
 * Reads a typed line in two passes: it is first cut into pieces of digits and dashes, then each
 * piece is checked as a number or range and turned into rows counted from 0. A stray character
 * ends the first pass with `numbers` still false, so callers must look at that before `wrong` and
 * `rows`.
 */
#include "platform/posix/conversation/row_numbers.h"

#include <algorithm>

namespace zuleko::platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsGap(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// A number from 1 to `row_count`; nothing for any other text.
std::optional<std::size_t> RowNumber(std::string_view digits, std::size_t row_count) {
  // Eighteen digits stay below 10^18, so the sum cannot overflow a 64-bit size_t.
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  std::size_t number = 0;
  for (const char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  if (number == 0 || number > row_count) return std::nullopt;
  return number;
}

}  // namespace

TypedRowNumbers ReadRowNumbers(std::string_view line, std::size_t row_count) {
  TypedRowNumbers read;
  std::vector<std::string_view> pieces;
  for (std::size_t i = 0; i < line.size();) {
    if (IsGap(line[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < line.size() && !IsGap(line[i])) {
      if (!IsDigit(line[i]) && line[i] != '-') return read;
      ++i;
    }
    pieces.push_back(line.substr(start, i - start));
  }
  if (pieces.empty()) return read;
  read.numbers = true;
  for (const std::string_view piece : pieces) {
    const std::size_t dash = piece.find('-');
    // Without a dash this takes the whole piece. "4-7-9" splits into "4" and "7-9", and the second
    // is refused for its dash.
    const std::optional<std::size_t> first = RowNumber(piece.substr(0, dash), row_count);
    const std::optional<std::size_t> last =
        dash == std::string_view::npos ? first : RowNumber(piece.substr(dash + 1), row_count);
    if (!first || !last || *last < *first) {
      // Rows from earlier pieces are dropped, so a wrong line leaves none behind.
      read.rows.clear();
      read.wrong = std::string(piece);
      return read;
    }
    for (std::size_t n = *first; n <= *last; ++n) read.rows.push_back(n - 1);
  }
  // "2 1-3" gives 1, 0, 1, 2 and ends as 0, 1, 2; callers may rely on the ascending order.
  std::sort(read.rows.begin(), read.rows.end());
  read.rows.erase(std::unique(read.rows.begin(), read.rows.end()), read.rows.end());
  return read;
}

}  // namespace zuleko::platform
