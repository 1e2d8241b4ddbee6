// The renaming list: the ordered pair lines "old path=new path" that every
// part of a run fills, shows, applies and records.
//
// Each line belongs to a folder, the one its source named: a folder scan's
// bare names belong to that folder, an undo file's lines to the undo file's
// folder. The folder is kept beside the line, not in it, so that a folder
// whose path holds "=" still gives lines that split where they should.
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
  // The folder prefix (empty for the current folder, or a folder ending in a
  // delimiter) that the lines added after it belong to, until the next one.
  void SetFolder(std::string prefix);

  void AddLine(std::string line) { lines_.push_back({std::move(line), folder_}); }
  std::size_t LineCount() const { return lines_.size(); }
  const std::string& LineAt(std::size_t index) const { return lines_[index].text; }
  void ReplaceLine(std::size_t index, std::string line) { lines_[index].text = std::move(line); }
  std::string OldPart(std::size_t index) const { return std::string(OldPartOf(LineAt(index))); }
  std::string NewPart(std::size_t index) const { return std::string(NewPartOf(LineAt(index))); }
  // The folder prefix of a line, where its relative paths lie.
  const std::string& FolderAt(std::size_t index) const { return folders_[lines_[index].folder]; }
  // The same number for lines of the same folder prefix, counting from 0.
  std::size_t FolderNumberAt(std::size_t index) const { return lines_[index].folder; }
  std::size_t FolderCount() const { return folders_.size(); }
  const std::string& FolderByNumber(std::size_t number) const { return folders_[number]; }

  // Every line in order, each followed by CR LF, the last one included.
  std::string ListText() const;
  // Empties the list, then appends the lines cut from `text`, in the current
  // folder: CR LF, a lone CR and a lone LF each end a line; a NUL ends the
  // text.
  void SetListText(std::string_view text);

 private:
  struct Line {
    std::string text;
    std::size_t folder;
  };
  std::vector<Line> lines_;
  std::vector<std::string> folders_{std::string()};
  std::size_t folder_ = 0;
};

// The lines cut from a text as SetListText cuts them.
std::vector<std::string> LinesOf(std::string_view text);

}  // namespace zuleko::list

#endif  // ZULEKO_LIST_RENAMING_LIST_H_
