// Giving every listed file its new name, and what came of each line.
#ifndef ZULEKO_CONTROL_APPLY_LIST_H_
#define ZULEKO_CONTROL_APPLY_LIST_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "control/run_plan.h"
#include "list/renaming_list.h"
#include "platform/file_system.h"
#include "sources/listed_folder.h"

namespace zuleko::control {

enum class LineOutcome : std::uint8_t {
  kUntried,  // not planned as a move
  kMoved,
  kFailed,
  // A line given back whose file already bears its old name: the old name is
  // taken and the new one is gone, as after a run stopped before that move.
  kSettled,
};

struct FailedMove {
  std::size_t line;               // index in the list
  platform::RenameResult result;  // never kRenamed
};

struct ApplyOutcome {
  std::vector<LineOutcome> lines;  // one for each line of the list
  std::vector<std::size_t> moved;  // lines whose move happened, in the order made
  std::vector<FailedMove> failed;  // lines whose move did not happen
  std::size_t settled = 0;
};

// Moves each file that `plan` marks as a move, in list order, to its new
// name, inside the folder of its line; nothing else is touched. A move that
// fails leaves that file as it was and the rest go on. The list itself is
// not changed. The lines of a folder among `listed` are moved in the very
// folders the listing found, or fail (FolderMover).
ApplyOutcome ApplyList(const list::RenamingList& list, const RunPlan& plan,
                       platform::FileSystem& files,
                       const std::vector<sources::ListedFolder>& listed = {});

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_APPLY_LIST_H_
