#include "convert/capitalization.h"

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

// The space, the digits and the ASCII punctuation from "!" to "@" separate
// words; every other byte, the code page's typographic dashes and quotes
// included, belongs to a word and may take a capital.
bool IsBreakByte(unsigned char c) { return c >= 0x20 && c <= 0x40; }

bool IsDivider(char c) { return c == '-' || c == '.'; }

// Capitalises, in place, the file-name part of the path that `text` holds from
// `start` to its end.
void CapitalizeFileNameFrom(std::string& text, std::size_t start, const text::PathSyntax& syntax) {
  const std::string_view path = std::string_view(text).substr(start);
  bool divider_seen = false;
  bool cap_done = false;
  for (std::size_t i = start + syntax.PathPrefix(path).size(); i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!divider_seen && IsDivider(text[i])) {
      divider_seen = true;
      cap_done = false;
    } else if (!IsBreakByte(c) && !cap_done) {
      // A byte with no capital form still takes its half's capital.
      text[i] = static_cast<char>(text::UpperByte(c));
      cap_done = true;
    }
  }
}

}  // namespace

std::string CapitalizeFileName(std::string_view path, const text::PathSyntax& syntax) {
  std::string result(path);
  CapitalizeFileNameFrom(result, 0, syntax);
  return result;
}

void CapitalizeNewNames(list::RenamingList& list, const text::PathSyntax& syntax) {
  CapitalizeNewNames(list, syntax, {});
}

void CapitalizeNewNames(list::RenamingList& list, const text::PathSyntax& syntax,
                        const std::vector<bool>& case_kept) {
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (i < case_kept.size() && case_kept[i]) continue;
    const std::string& line = list.LineAt(i);
    const std::size_t old_size = list::OldPartOf(line).size();
    // The line becomes its old part, "=", and its new part capitalised. A
    // line that holds a "=" is that already, so its new part is capitalised
    // where it stands.
    std::string capitalized;
    if (old_size < line.size() && line[old_size] == '=') {
      capitalized = line;
    } else {
      capitalized = "=" + list.NewPart(i);
    }
    CapitalizeFileNameFrom(capitalized, old_size + 1, syntax);
    list.ReplaceLine(i, std::move(capitalized));
  }
}

}  // namespace zuleko::convert
