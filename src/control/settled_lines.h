// Lines of an undo file given back whose file bears its old name already, as
// after a run stopped before those moves: settled before the question, so
// that they are neither listed nor asked about, and counted with the names
// already so.
#ifndef ZULEKO_CONTROL_SETTLED_LINES_H_
#define ZULEKO_CONTROL_SETTLED_LINES_H_

#include <cstddef>

#include "control/run_plan.h"
#include "list/renaming_list.h"
#include "platform/file_system.h"

namespace zuleko::control {

// Marks kAlreadyNamed each line given back, planned as a move, whose file is
// missing while its old name is taken. A line is judged here only where no
// earlier line of the list moves an entry of either of its names, since such
// a move could change what the line finds; the moves judge the others as
// they come (LineOutcome::kSettled).
// Returns how many it marked.
std::size_t SettleGivenBackLines(const list::RenamingList& list, RunPlan& plan,
                                 platform::FileSystem& files);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_SETTLED_LINES_H_
