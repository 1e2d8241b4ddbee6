#include "list/renaming_list.h"

namespace zuleko::list {

void RenamingList::SetFolder(std::string prefix) {
  // A source adds its lines together, so the last folder is the likely one.
  if (folders_[folder_] == prefix) return;
  for (std::size_t i = 0; i < folders_.size(); ++i) {
    if (folders_[i] == prefix) {
      folder_ = i;
      return;
    }
  }
  folders_.push_back(std::move(prefix));
  folder_ = folders_.size() - 1;
}

std::string RenamingList::ListText() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + 2;
  std::string text;
  text.reserve(size);
  for (const Line& line : lines_) text.append(line.text).append("\r\n");
  return text;
}

void RenamingList::SetListText(std::string_view text) {
  lines_.clear();
  for (std::string& line : LinesOf(text)) AddLine(std::move(line));
}

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  text = text.substr(0, text.find('\0'));
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(pos));
      break;
    }
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end;
    if (text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

}  // namespace zuleko::list
