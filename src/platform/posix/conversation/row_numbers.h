// The numbers of rows typed as an answer: "3", "2 5", "4-7, 9".
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_ROW_NUMBERS_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_ROW_NUMBERS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuleko::platform {

// What a typed line says in numbers.
struct TypedRowNumbers {
  bool numbers = false;           // the line is numbers and ranges alone
  std::vector<std::size_t> rows;  // from 0, ascending, each once: when every number names a row
  std::string wrong;              // else the first number or range that names none, as typed
};

// Reads `line` as row numbers from 1 to `row_count`, separated by blanks or
// commas, a range written "4-7". A line holding anything else is no numbers.
TypedRowNumbers ReadRowNumbers(std::string_view line, std::size_t row_count);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_ROW_NUMBERS_H_
