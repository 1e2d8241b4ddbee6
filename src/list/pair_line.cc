/*
 * Splits, classifies and builds lines of the form old=new, where the first "=" is the separator.
 * KindOfLine tests a line from the emptiest case to the fullest and compares folders last, while
 * AddPairLine refuses an old path holding a character that would break the form.
 */
#include "list/pair_line.h"

#include <algorithm>

#include "list/renaming_list.h"
#include "text/cp1251.h"

namespace zuleko::list {

std::string_view OldPartOf(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? std::string_view() : line.substr(0, eq);
}

std::string_view NewPartOf(std::string_view line) {
  // For "a=b" the old part has size 1, so the new part starts at 2; for "a=" that start is the
  // line's end and the result is empty.
  const std::size_t start = OldPartOf(line).size() + 1;
  return start >= line.size() ? std::string_view() : line.substr(start);
}

LineKind KindOfLine(std::string_view line, const text::PathSyntax& syntax, bool names_ignore_case) {
  if (line.empty() || line == "=") return LineKind::kNothing;
  // Split once: OldPartOf and NewPartOf would each look for the "=" again.
  const std::size_t eq = line.find('=');
  if (eq == std::string_view::npos || eq == 0 || eq + 1 == line.size()) {
    return LineKind::kEmptyPart;
  }
  const std::string_view old_part = line.substr(0, eq);
  const std::string_view new_part = line.substr(eq + 1);
  // The old part ends at the first "=", so a further one can only be here.
  if (new_part.find('=') != std::string_view::npos) return LineKind::kSecondSeparator;
  // Compared byte for byte even where names ignore case, so a change of letter case alone is not
  // taken as already named.
  if (old_part == new_part) return LineKind::kAlreadyNamed;
  const std::string_view old_folder = syntax.SystemPathPrefix(old_part);
  const std::string_view new_folder = syntax.SystemPathPrefix(new_part);
  const bool same_folder = names_ignore_case
                               ? text::LowerCase(old_folder) == text::LowerCase(new_folder)
                               : old_folder == new_folder;
  return same_folder ? LineKind::kMove : LineKind::kAnotherFolder;
}

bool CanStandInPairLine(std::string_view path) {
  return std::none_of(path.begin(), path.end(),
                      [](char c) { return c == '=' || c == '\r' || c == '\n' || c == '\0'; });
}

bool AddPairLine(std::string_view old_path, std::string_view new_path, const LineTag& tag,
                 RenamingList& list) {
  // The converter never puts "=", CR or LF into a name, so checking the old
  // path checks the new one too.
  if (!CanStandInPairLine(old_path)) return false;
  list.AddLine({old_path, "=", new_path}, tag);
  return true;
}

}  // namespace zuleko::list
