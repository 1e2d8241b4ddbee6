#include "control/apply_list.h"

#include <algorithm>

namespace zuleko::control {

bool IsActionableLine(const std::string& line) {
  return std::count(line.begin(), line.end(), '=') == 1 && !list::OldPartOf(line).empty() &&
         !list::NewPartOf(line).empty();
}

void ApplyList(const list::RenamingList& list, const std::string& base_prefix,
               platform::Platform& platform) {
  const text::PathSyntax& syntax = platform.Syntax();
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (!IsActionableLine(list.LineAt(i))) continue;
    const std::string old_part = list.OldPart(i);
    const std::string new_part = list.NewPart(i);
    // Only the old part decides: a bare name lives in the base folder, a path
    // with a folder stands as it is, whatever the new part holds.
    if (syntax.PathPrefix(old_part).empty()) {
      platform.RenameNoReplace(base_prefix + old_part, base_prefix + new_part);
    } else {
      platform.RenameNoReplace(old_part, new_part);
    }
  }
}

}  // namespace zuleko::control
