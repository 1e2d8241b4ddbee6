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
//
// The lines' bytes lie one after another in one buffer that belongs to the
// list, so that a list of a hundred thousand files costs one block of memory
// and no allocation per line.
#ifndef ZULEKO_LIST_RENAMING_LIST_H_
#define ZULEKO_LIST_RENAMING_LIST_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list/pair_line.h"

namespace zuleko::list {

// A folder of the list, by its number; 0 is the current folder.
using FolderNumber = std::uint32_t;

// Where a line came from.
enum class LineOrigin : std::uint8_t {
  kNamed,      // a file named on the command line
  kScanned,    // a file of a folder listed
  kWalked,     // a file or folder found below a folder walked as a tree
  kGivenBack,  // a line of an undo file given back, swapped
};

// What a line carries beside its text.
struct LineTag {
  FolderNumber folder = 0;  // where its relative paths lie
  LineOrigin origin = LineOrigin::kNamed;
  bool keeps_case = false;    // its new name is left as made: no capitals pass
  bool names_folder = false;  // it renames a folder, not a file
  // Why it cannot be carried out whatever it says (a line of an undo file
  // read damaged); its text is then a readable rendering, to be shown only.
  LineDamage damage = LineDamage::kNone;
};

class RenamingList {
 public:
  // The number of the folder `prefix` (empty for the current folder, or a
  // folder ending in a delimiter), added when the list has none of it yet.
  FolderNumber AddFolder(std::string prefix);

  // Appends a line. Its text may be a view of this list's own lines.
  void AddLine(std::string_view line, LineTag tag = {}) { AddLine({line}, tag); }
  // Appends a line made of `pieces`, one after another; they too may be
  // views of this list's own lines.
  void AddLine(std::initializer_list<std::string_view> pieces, LineTag tag = {});
  std::size_t LineCount() const { return lines_.size(); }
  // Makes room for `lines` more lines of `bytes` bytes in all, so that a
  // source that knows its size fills the list without moving it.
  void Reserve(std::size_t lines, std::size_t bytes);
  // A view of the line's text, valid until the list next changes.
  std::string_view LineAt(std::size_t index) const {
    return std::string_view(bytes_).substr(lines_[index].begin, lines_[index].size);
  }
  // The line's bytes, to be changed where they stand: its length stays.
  char* LineBytesAt(std::size_t index) { return bytes_.data() + lines_[index].begin; }
  void ReplaceLine(std::size_t index, std::string_view line);
  const LineTag& TagAt(std::size_t index) const { return lines_[index].tag; }
  // The folder prefix of a line, where its relative paths lie.
  const std::string& FolderAt(std::size_t index) const {
    return folders_[lines_[index].tag.folder];
  }
  // The same number for lines of the same folder prefix, counting from 0.
  FolderNumber FolderNumberAt(std::size_t index) const { return lines_[index].tag.folder; }
  std::size_t FolderCount() const { return folders_.size(); }
  const std::string& FolderByNumber(std::size_t number) const { return folders_[number]; }

  // Every line in order, each followed by CR LF, the last one included.
  std::string ListText() const;
  // Empties the list of its lines (its folders stay, by the same numbers),
  // then appends the lines cut from `text`, each with `tag`: CR LF, a lone CR
  // and a lone LF each end a line; a NUL ends the text.
  void SetListText(std::string_view text, LineTag tag = {});

 private:
  struct Line {
    std::size_t begin;  // in bytes_
    std::size_t size;
    LineTag tag;
  };
  // Appends `pieces` to bytes_, and returns where they begin. The pieces
  // are read before the old buffer goes, should it have to grow.
  std::size_t AppendBytes(std::initializer_list<std::string_view> pieces);

  std::string bytes_;  // every line's text, one after another
  std::vector<Line> lines_;
  std::vector<std::string> folders_{std::string()};
};

// Hands `take` each line of the whole `text`: CR LF, a lone CR and a lone LF
// each end a line, and every other byte belongs to one.
template <typename Take>
void ForEachLineIn(std::string_view text, Take&& take) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      take(text.substr(pos));
      break;
    }
    take(text.substr(pos, end - pos));
    pos = end;
    if (text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

// Hands `take` each line cut from `text` as SetListText cuts them: as
// ForEachLineIn, up to the first NUL.
template <typename Take>
void ForEachLineOf(std::string_view text, Take&& take) {
  ForEachLineIn(text.substr(0, text.find('\0')), take);
}

// The lines cut from a text as SetListText cuts them.
std::vector<std::string> LinesOf(std::string_view text);

}  // namespace zuleko::list

#endif  // ZULEKO_LIST_RENAMING_LIST_H_
