// The lines of an undo file as it was read: each as a record written back
// keeps it, and whether it can be carried out at all.
//
// Every byte of the file belongs to a line and no line is ever dropped: a
// NUL, a control character, bytes that are no text, characters the code page
// cannot hold or a line longer than any two paths only make that line one
// that is passed over, kept as it was. The file may be Windows-1251 (the
// program's own), UTF-8 or UTF-16 (text/text_encodings.h); every line that
// Windows-1251 can hold is kept in it, since a record is always written in
// it, and any other line in UTF-8, its bytes as the file had them where the
// file was UTF-8.
#ifndef ZULEKO_SOURCES_UNDO_FILE_LINES_H_
#define ZULEKO_SOURCES_UNDO_FILE_LINES_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list/pair_line.h"
#include "text/text_encodings.h"

namespace zuleko::sources {

// Longer than this a line cannot name two paths of any file system
// (Windows allows 32,767 characters a path).
inline constexpr std::size_t kLongestUndoLine = 65536;

class UndoFileLines {
 public:
  UndoFileLines() = default;
  // Cuts the file's whole content into lines. Holds the bytes of a
  // Windows-1251 file as they are, without a copy.
  explicit UndoFileLines(std::string content);

  std::size_t size() const { return lines_.size(); }
  // The line as a record written back keeps it, without its line end.
  std::string_view operator[](std::size_t index) const {
    return std::string_view(bytes_).substr(lines_[index].begin, lines_[index].size);
  }
  // Why the line cannot be carried out; kNone for a line that can, which is
  // then Windows-1251 text.
  list::LineDamage DamageAt(std::size_t index) const { return lines_[index].damage; }
  // A damaged line as a user can read it on one line (text/readable_text.h).
  std::string ReadableLine(std::size_t index) const;
  // The bytes of all lines together, without line ends.
  std::size_t ByteCount() const { return line_bytes_; }
  // The encoding the file was read in.
  text::TextEncoding Encoding() const { return encoding_; }

 private:
  struct Line {
    std::size_t begin;
    std::size_t size;
    list::LineDamage damage;
    bool utf8;  // a damaged line kept in UTF-8
  };
  void CutCp1251();
  void ConvertFromUtf8(std::string_view utf8);

  std::string bytes_;
  std::vector<Line> lines_;
  std::size_t line_bytes_ = 0;
  text::TextEncoding encoding_ = text::TextEncoding::kCp1251;
};

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_UNDO_FILE_LINES_H_
