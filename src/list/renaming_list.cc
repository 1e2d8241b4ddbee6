#include "list/renaming_list.h"

#include <algorithm>
#include <cstring>

namespace zuleko::list {

FolderNumber RenamingList::AddFolder(std::string prefix) {
  // A source adds its folder once, so the last folder is the likely one.
  for (std::size_t i = folders_.size(); i-- > 0;) {
    if (folders_[i] == prefix) return static_cast<FolderNumber>(i);
  }
  folders_.push_back(std::move(prefix));
  return static_cast<FolderNumber>(folders_.size() - 1);
}

namespace {

// The room a buffer holding `held` gets when `needed` is asked: at least
// twice what it held, so that a list filled by many small sources still
// moves its bytes only a few times.
std::size_t Grown(std::size_t held, std::size_t needed) { return std::max(needed, 2 * held); }

}  // namespace

void RenamingList::Reserve(std::size_t lines, std::size_t bytes) {
  if (lines > lines_.capacity() - lines_.size()) {
    lines_.reserve(Grown(lines_.capacity(), lines_.size() + lines));
  }
  if (bytes > bytes_.capacity() - bytes_.size()) {
    bytes_.reserve(Grown(bytes_.capacity(), bytes_.size() + bytes));
  }
}

std::size_t RenamingList::AppendBytes(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  const std::size_t begin = bytes_.size();
  if (size > bytes_.capacity() - begin) {
    std::string grown;
    grown.reserve(Grown(bytes_.capacity(), begin + size));
    grown.append(bytes_);
    for (const std::string_view piece : pieces) grown.append(piece);
    bytes_.swap(grown);
  } else {
    for (const std::string_view piece : pieces) bytes_.append(piece);
  }
  return begin;
}

void RenamingList::AddLine(std::initializer_list<std::string_view> pieces, LineTag tag) {
  const std::size_t begin = AppendBytes(pieces);
  lines_.push_back({begin, bytes_.size() - begin, tag});
}

void RenamingList::ReplaceLine(std::size_t index, std::string_view line) {
  Line& slot = lines_[index];
  if (line.size() <= slot.size) {
    // memmove: the new text may be a view of this very line.
    if (!line.empty()) std::memmove(bytes_.data() + slot.begin, line.data(), line.size());
  } else {
    // A longer line goes to the end; the bytes of the old one stay unused.
    slot.begin = AppendBytes({line});
  }
  slot.size = line.size();
}

std::string RenamingList::ListText() const {
  std::size_t size = 0;
  for (const Line& line : lines_) size += line.size + 2;
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < lines_.size(); ++i) text.append(LineAt(i)).append("\r\n");
  return text;
}

void RenamingList::SetListText(std::string_view text, LineTag tag) {
  lines_.clear();
  bytes_.clear();
  ForEachLineOf(text, [this, tag](std::string_view line) { AddLine(line, tag); });
}

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLineOf(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace zuleko::list
