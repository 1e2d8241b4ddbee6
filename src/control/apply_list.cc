#include "control/apply_list.h"

#include <algorithm>

namespace zuleko::control {
namespace {

std::string Joined(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + name.size());
  path.append(folder).append(name);
  return path;
}

}  // namespace

bool IsActionableLine(const std::string& line) {
  return std::count(line.begin(), line.end(), '=') == 1 && !list::OldPartOf(line).empty() &&
         !list::NewPartOf(line).empty();
}

void ApplyList(const list::RenamingList& list, const std::string& base_prefix,
               platform::Platform& platform) {
  const text::PathSyntax& syntax = platform.Syntax();
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    const std::string& line = list.LineAt(i);
    if (!IsActionableLine(line)) continue;
    const std::string_view old_part = list::OldPartOf(line);
    const std::string_view new_part = list::NewPartOf(line);
    // Only the old part decides: a bare name lives in the base folder, a path
    // with a folder stands as it is, whatever the new part holds.
    const std::string_view folder =
        syntax.PathPrefix(old_part).empty() ? std::string_view(base_prefix) : std::string_view();
    platform.RenameNoReplace(Joined(folder, old_part), Joined(folder, new_part));
  }
}

}  // namespace zuleko::control
