#include "convert/word_list.h"

#include <optional>

#include "text/cp1251.h"

namespace zuleko::convert {

void WordList::AddWords(std::string_view utf8_text, Entries entries) {
  std::size_t begin = 0;
  while (begin < utf8_text.size()) {
    std::size_t end = utf8_text.find('\n', begin);
    if (end == std::string_view::npos) end = utf8_text.size();
    std::string_view line = utf8_text.substr(begin, end - begin);
    begin = end + 1;
    line = line.substr(0, line.find('/'));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
      line.remove_suffix(1);
    }
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#' || line.front() == '*') continue;
    const std::optional<std::string> bytes = text::Utf8ToCp1251(line);
    if (!bytes) continue;
    std::string small = text::LowerCase(*bytes);
    if (entries == Entries::kSmallOnly && small != *bytes) continue;
    words_.insert(std::move(small));
  }
}

bool WordList::Contains(std::string_view word) const {
  return words_.count(std::string(word)) != 0;
}

}  // namespace zuleko::convert
