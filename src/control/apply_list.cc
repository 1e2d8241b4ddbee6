#include "control/apply_list.h"

#include "list/pair_line.h"

namespace zuleko::control {

ApplyOutcome ApplyList(const list::RenamingList& list, const RunPlan& plan,
                       platform::FileSystem& files) {
  const text::PathSyntax& syntax = files.Syntax();
  ApplyOutcome outcome;
  outcome.lines.assign(list.LineCount(), LineOutcome::kUntried);
  std::vector<std::size_t> missing_given_back;
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (plan.lines[i] != LinePlan::kMove) continue;
    const std::string_view line = list.LineAt(i);
    const std::string& folder = list.FolderAt(i);
    const platform::RenameResult result =
        files.RenameNoReplace(syntax.Resolved(folder, list::OldPartOf(line)),
                              syntax.Resolved(folder, list::NewPartOf(line)));
    if (result == platform::RenameResult::kRenamed) {
      outcome.lines[i] = LineOutcome::kMoved;
      outcome.moved.push_back(i);
    } else if (result == platform::RenameResult::kSourceMissing && plan.IsGivenBack(i)) {
      // Judged now, before a later line (of an earlier run) moves the file
      // on; and judged again once every move is made, in case a later line
      // brings it here (a name given back twice, once capitalised).
      if (files.FileExists(syntax.Resolved(folder, list::NewPartOf(line)))) {
        outcome.lines[i] = LineOutcome::kSettled;
        ++outcome.settled;
      } else {
        missing_given_back.push_back(i);
      }
    } else {
      outcome.lines[i] = LineOutcome::kFailed;
      outcome.failed.push_back({i, result});
    }
  }
  for (const std::size_t i : missing_given_back) {
    const std::string_view line = list.LineAt(i);
    if (files.FileExists(syntax.Resolved(list.FolderAt(i), list::NewPartOf(line)))) {
      outcome.lines[i] = LineOutcome::kSettled;
      ++outcome.settled;
    } else {
      outcome.lines[i] = LineOutcome::kFailed;
      outcome.failed.push_back({i, platform::RenameResult::kSourceMissing});
    }
  }
  return outcome;
}

}  // namespace zuleko::control
