#include "text/text_ops.h"

namespace zuleko::text {
namespace {

bool IsControlOrBlank(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x01 && b <= 0x20;
}

}  // namespace

std::size_t SubstringPosition(std::string_view pattern, std::string_view text, std::size_t from) {
  if (pattern.empty() || text.empty() || from == 0) return 0;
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
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace zuleko::text
