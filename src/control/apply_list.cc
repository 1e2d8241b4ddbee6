#include "control/apply_list.h"

#include <memory>
#include <optional>
#include <string_view>

#include "control/folder_mover.h"
#include "list/pair_line.h"

namespace zuleko::control {
namespace {

// Whether a line given back whose file is missing has settled: something
// bears its old name already (a file, or a folder given back), as after a
// run stopped before that move. A line given back is held swapped, as it is
// applied: its new part is the old name the undo file records.
bool OldNameTaken(const list::RenamingList& list, std::size_t i, platform::FileSystem& files) {
  const std::string path =
      files.Syntax().Resolved(list.FolderAt(i), list::NewPartOf(list.LineAt(i)));
  return files.Probe(path) != platform::EntryKind::kNothing;
}

}  // namespace

ApplyOutcome ApplyList(const list::RenamingList& list, const RunPlan& plan,
                       platform::FileSystem& files,
                       const std::vector<sources::ListedFolder>& listed) {
  const text::PathSyntax& syntax = files.Syntax();
  ApplyOutcome outcome;
  outcome.lines.assign(list.LineCount(), LineOutcome::kUntried);
  // Sized once: a list of a hundred thousand moves would otherwise hold half
  // as much again while it grows.
  outcome.moved.reserve(plan.Count(LinePlan::kMove));
  // One mover for each folder of the list, which opens that folder once,
  // when its first line comes.
  std::vector<std::unique_ptr<FolderMover>> movers(list.FolderCount());
  std::vector<const sources::ListedFolder*> listed_by_number(list.FolderCount(), nullptr);
  for (const sources::ListedFolder& folder : listed) {
    if (folder.number < listed_by_number.size()) listed_by_number[folder.number] = &folder;
  }
  std::vector<std::size_t> missing_given_back;
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (plan.lines[i] != LinePlan::kMove) continue;
    const std::string_view line = list.LineAt(i);
    const std::string_view old_part = list::OldPartOf(line);
    const std::string_view new_part = list::NewPartOf(line);
    const std::string& folder = list.FolderAt(i);
    std::unique_ptr<FolderMover>& mover = movers[list.FolderNumberAt(i)];
    // Only a folder that ends in the separator is the folder its lines name
    // when opened: "C:" names the drive's current folder, not its root.
    const bool opens_as_named = folder.empty() || folder.back() == syntax.Separator();
    const sources::ListedFolder* listed_folder = listed_by_number[list.FolderNumberAt(i)];
    if (!mover && (opens_as_named || listed_folder != nullptr)) {
      mover =
          std::make_unique<FolderMover>(files, std::string(syntax.FolderOf(folder)), listed_folder);
    }
    std::optional<platform::RenameResult> moved;
    if (mover) moved = mover->Move(old_part, new_part);
    // A line of an undo file that the mover cannot take (an absolute path of
    // an older one) names its paths whole; a listed line never does.
    const platform::RenameResult result =
        moved ? *moved
              : files.RenameNoReplace(syntax.Resolved(folder, old_part),
                                      syntax.Resolved(folder, new_part));
    if (result == platform::RenameResult::kRenamed) {
      outcome.lines[i] = LineOutcome::kMoved;
      outcome.moved.push_back(i);
    } else if (result == platform::RenameResult::kTargetExists && plan.IsGivenBack(i) && mover &&
               mover->RemoveClaimLeftover(old_part, new_part)) {
      // A run killed in the middle of the move claimed the new name (a second
      // name of the file, an empty folder or file beside it) and never took
      // it: the file bears its old name still, and the claim is gone now.
      outcome.lines[i] = LineOutcome::kSettled;
      ++outcome.settled;
    } else if (result == platform::RenameResult::kSourceMissing && plan.IsGivenBack(i)) {
      // Judged now, before a later line (of an earlier run) moves the file
      // on; and judged again once every move is made, in case a later line
      // brings it here (a name given back twice, once capitalised).
      if (OldNameTaken(list, i, files)) {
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
    if (OldNameTaken(list, i, files)) {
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
