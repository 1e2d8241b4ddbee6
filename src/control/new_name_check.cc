/*
 * Tests a bare name against fixed rules in order and returns the first one broken; clashes with
 * other files or rows are left to ShownList::Problems.
 */
#include "control/new_name_check.h"

#include <algorithm>

#include "sources/undo_file.h"

namespace zuleko::control {

NameProblem CheckNewName(std::string_view name) {
  if (name.empty()) return NameProblem::kEmpty;
  if (name.find_first_of("/\\") != std::string_view::npos) return NameProblem::kSeparator;
  if (name.find('=') != std::string_view::npos) return NameProblem::kEqualsSign;
  if (name == "." || name == "..") return NameProblem::kDotName;
  if (sources::IsUndoFileName(name)) return NameProblem::kUndoFileName;
  if (name.size() > kLongestName) return NameProblem::kTooLong;
  const bool control = std::any_of(name.begin(), name.end(), [](char c) {
    // Without the cast, where char is signed, Cyrillic CP1251 bytes such as 0xE0 would be negative
    // and count as control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
  if (control) return NameProblem::kControlCharacter;
  return NameProblem::kNone;
}

}  // namespace zuleko::control
