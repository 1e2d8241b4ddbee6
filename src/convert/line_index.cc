/*
 * Stores line offsets as one raw block of bytes and reads such a block back, refusing it whole at
 * the first offset that does not fit the text.
 */
#include "convert/line_index.h"

#include <cstring>

namespace zuleko::convert {

void AppendLineIndex(const std::vector<std::uint32_t>& starts, std::string& out) {
  const std::size_t at = out.size();
  out.resize(at + starts.size() * sizeof(std::uint32_t));
  if (!starts.empty()) std::memcpy(out.data() + at, starts.data(), out.size() - at);
}

std::optional<std::vector<std::uint32_t>> ReadLineIndex(std::string_view bytes, std::size_t count,
                                                        std::string_view lines) {
  // Dividing the size of `bytes` keeps a huge `count` from overflowing, as multiplying it by four
  // could.
  if (count > bytes.size() / sizeof(std::uint32_t)) return std::nullopt;
  if (lines.empty() != (count == 0) || (!lines.empty() && lines.back() != '\n')) {
    return std::nullopt;
  }
  std::vector<std::uint32_t> starts(count);
  if (count > 0) std::memcpy(starts.data(), bytes.data(), count * sizeof(std::uint32_t));
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t start = starts[i];
    // A later start is above the one before it, so it is at least 1 and `lines[start - 1]` stays
    // inside the text.
    const bool placed =
        i == 0 ? start == 0
               : start > starts[i - 1] && start < lines.size() && lines[start - 1] == '\n';
    if (!placed) return std::nullopt;
  }
  return starts;
}

}  // namespace zuleko::convert
