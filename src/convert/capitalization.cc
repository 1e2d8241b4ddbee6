#include "convert/capitalization.h"

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

// The space, the digits and the ASCII punctuation from "!" to "@" separate
// words; every other byte, the code page's typographic dashes and quotes
// included, belongs to a word and may take a capital.
bool IsBreakByte(unsigned char c) { return c >= 0x20 && c <= 0x40; }

bool IsDivider(char c) { return c == '-' || c == '.'; }

// Capitalises, in place, the file-name part of the path in `path`.
void CapitalizeFileNameIn(char* path, std::size_t size, const text::PathSyntax& syntax) {
  bool divider_seen = false;
  bool cap_done = false;
  for (std::size_t i = syntax.PathPrefix(std::string_view(path, size)).size(); i < size; ++i) {
    if (divider_seen && cap_done) break;  // both capitals are given
    const auto c = static_cast<unsigned char>(path[i]);
    if (!divider_seen && IsDivider(path[i])) {
      divider_seen = true;
      cap_done = false;
    } else if (!IsBreakByte(c) && !cap_done) {
      // A byte with no capital form still takes its half's capital.
      path[i] = static_cast<char>(text::UpperByte(c));
      cap_done = true;
    }
  }
}

}  // namespace

std::string CapitalizeFileName(std::string_view path, const text::PathSyntax& syntax) {
  std::string result(path);
  CapitalizeFileNameIn(result.data(), result.size(), syntax);
  return result;
}

void CapitalizeNewNames(list::RenamingList& list, const text::PathSyntax& syntax) {
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (list.TagAt(i).keeps_case) continue;
    const std::string_view line = list.LineAt(i);
    if (line.empty()) {
      // Its old part and its new part are empty: the line becomes "=".
      list.ReplaceLine(i, "=");
      continue;
    }
    // The line becomes its old part, "=", and its new part capitalised. A
    // line that holds a "=" is that already; in one without, the old part is
    // empty and the new part is all but the first byte, so "=" takes that
    // byte's place. Either way the line keeps its length and changes where
    // it stands.
    const std::size_t new_begin = list::OldPartOf(line).size() + 1;
    char* const bytes = list.LineBytesAt(i);
    bytes[new_begin - 1] = '=';
    CapitalizeFileNameIn(bytes + new_begin, line.size() - new_begin, syntax);
  }
}

}  // namespace zuleko::convert
