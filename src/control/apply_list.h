// Giving every listed file its new name, and what came of each move.
#ifndef ZULEKO_CONTROL_APPLY_LIST_H_
#define ZULEKO_CONTROL_APPLY_LIST_H_

#include <cstddef>
#include <string>
#include <vector>

#include "list/renaming_list.h"
#include "platform/file_system.h"

namespace zuleko::control {

struct FailedMove {
  std::size_t line;               // index in the list
  platform::RenameResult result;  // never kRenamed
};

struct ApplyOutcome {
  std::size_t listed = 0;          // lines that name a move
  std::size_t already_named = 0;   // lines whose new path is the old one
  std::vector<std::size_t> moved;  // lines whose move happened, in the order made
  std::vector<FailedMove> failed;  // lines whose move did not happen
};

// Moves each listed file, in list order, to its new name. A line whose old
// part is a bare name is applied inside `base_prefix` (empty, or a folder
// ending in a separator). A line that cannot be split with confidence is
// passed over; a move that fails leaves that file as it was and the rest go
// on. The list itself is not changed.
ApplyOutcome ApplyList(const list::RenamingList& list, const std::string& base_prefix,
                       platform::FileSystem& files);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_APPLY_LIST_H_
