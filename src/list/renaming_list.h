// The renaming list: the ordered pair lines "old path=new path" that every
// part of a run fills, shows, applies and records.
//
// The list stores lines, not pairs. A line's old and new parts are derived
// from its text each time by the rules of pair_line.h, and the text form
// (every line followed by CR LF) is the whole of the confirmation text and of
// the undo file, so these rules are the format that old undo files rely on.
#ifndef ZULEKO_LIST_RENAMING_LIST_H_
#define ZULEKO_LIST_RENAMING_LIST_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "list/pair_line.h"

namespace zuleko::list {

class RenamingList {
 public:
  void AddLine(std::string line) { lines_.push_back(std::move(line)); }
  std::size_t LineCount() const { return lines_.size(); }
  const std::string& LineAt(std::size_t index) const { return lines_[index]; }
  void ReplaceLine(std::size_t index, std::string line) { lines_[index] = std::move(line); }
  std::string OldPart(std::size_t index) const { return std::string(OldPartOf(lines_[index])); }
  std::string NewPart(std::size_t index) const { return std::string(NewPartOf(lines_[index])); }

  // Every line in order, each followed by CR LF, the last one included.
  std::string ListText() const;
  // Empties the list, then appends the lines cut from `text`: CR LF, a lone
  // CR and a lone LF each end a line; a NUL ends the text.
  void SetListText(std::string_view text);

 private:
  std::vector<std::string> lines_;
};

}  // namespace zuleko::list

#endif  // ZULEKO_LIST_RENAMING_LIST_H_
