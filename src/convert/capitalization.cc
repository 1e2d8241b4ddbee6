#include "convert/capitalization.h"

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

// The space, the digits and the ASCII punctuation from "!" to "@" separate
// words; every other byte, the code page's typographic dashes and quotes
// included, belongs to a word and may take a capital.
bool IsBreakByte(unsigned char c) { return c >= 0x20 && c <= 0x40; }

bool IsDivider(char c) { return c == '-' || c == '.'; }

}  // namespace

std::string CapitalizeFileName(std::string_view path, const text::PathSyntax& syntax) {
  std::string result(path);
  bool divider_seen = false;
  bool cap_done = false;
  for (std::size_t i = syntax.PathPrefix(path).size(); i < result.size(); ++i) {
    const auto c = static_cast<unsigned char>(result[i]);
    if (!divider_seen && IsDivider(result[i])) {
      divider_seen = true;
      cap_done = false;
    } else if (!IsBreakByte(c) && !cap_done) {
      // A byte with no capital form still takes its half's capital.
      result[i] = static_cast<char>(text::UpperByte(c));
      cap_done = true;
    }
  }
  return result;
}

void CapitalizeNewNames(list::RenamingList& list, const text::PathSyntax& syntax) {
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    std::string line = list.OldPart(i);
    line += '=';
    line += CapitalizeFileName(list.NewPart(i), syntax);
    list.ReplaceLine(i, std::move(line));
  }
}

}  // namespace zuleko::convert
