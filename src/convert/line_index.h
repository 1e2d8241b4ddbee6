// Where each line of a text of lines starts, as the compiled word lists
// store it: the offsets as raw 32-bit numbers in this machine's byte order
// (a compiled form never leaves the machine that made it), read back with
// the checks that keep every later look-up inside the text.
#ifndef ZULEKO_CONVERT_LINE_INDEX_H_
#define ZULEKO_CONVERT_LINE_INDEX_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuleko::convert {

// Appends the offsets to `out`.
void AppendLineIndex(const std::vector<std::uint32_t>& starts, std::string& out);

// The `count` offsets at the start of `bytes`, when they are the starts of
// lines of `lines` (which ends in a line end): the first is 0, each later
// one follows a line end, and they rise. Nothing otherwise, or when `bytes`
// is too short.
std::optional<std::vector<std::uint32_t>> ReadLineIndex(std::string_view bytes, std::size_t count,
                                                        std::string_view lines);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_LINE_INDEX_H_
