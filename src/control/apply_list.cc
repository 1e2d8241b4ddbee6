#include "control/apply_list.h"

#include "list/pair_line.h"

namespace zuleko::control {
namespace {

std::string Joined(std::string_view folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + name.size());
  path.append(folder).append(name);
  return path;
}

}  // namespace

ApplyOutcome ApplyList(const list::RenamingList& list, const std::string& base_prefix,
                       platform::FileSystem& files) {
  const text::PathSyntax& syntax = files.Syntax();
  ApplyOutcome outcome;
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    const std::string& line = list.LineAt(i);
    if (!list::IsActionableLine(line)) continue;
    ++outcome.listed;
    const std::string_view old_part = list::OldPartOf(line);
    const std::string_view new_part = list::NewPartOf(line);
    // A file that already has its new name needs no move; asking the file
    // system would only find the name taken by the file itself.
    if (old_part == new_part) {
      ++outcome.already_named;
      continue;
    }
    // Only the old part decides: a bare name lives in the base folder, a path
    // with a folder stands as it is, whatever the new part holds.
    const std::string_view folder =
        syntax.PathPrefix(old_part).empty() ? std::string_view(base_prefix) : std::string_view();
    const platform::RenameResult result =
        files.RenameNoReplace(Joined(folder, old_part), Joined(folder, new_part));
    if (result == platform::RenameResult::kRenamed) {
      outcome.moved.push_back(i);
    } else {
      outcome.failed.push_back({i, result});
    }
  }
  return outcome;
}

}  // namespace zuleko::control
