// The undo file's text as a run leaves it (writing it, around the moves, is
// undo_records.h's): the old names of the files that
// bear new names now, and nothing else.
//
// A run's own moves come first, last move first, so that giving the file
// back undoes a chain of moves (a file moved into a name another move had
// just freed) in the only order in which it can be undone. The records of
// earlier runs follow, so that one give-back takes every file back through
// every run. Giving a file back takes its carried-out lines out of it and
// writes no reverse record: running again does the renaming again.
#ifndef ZULEKO_CONTROL_UNDO_TEXT_H_
#define ZULEKO_CONTROL_UNDO_TEXT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "control/apply_list.h"
#include "control/run_plan.h"
#include "list/renaming_list.h"
#include "sources/undo_file_lines.h"

namespace zuleko::control {

// What the undo file held before the run.
struct EarlierRecord {
  // The undo file given back, by its lines as loaded, when the run gives one
  // back; its lines correspond to the first lines of the list.
  const sources::UndoFileLines* given_back = nullptr;
  // Otherwise the undo file found where this run records, kept byte for byte.
  const std::optional<std::string>* found = nullptr;
};

// The text written before any move: every planned move recorded as if made,
// and every line given back kept, together with the line of the name it is
// about to get where that is not its old one. Whenever the run is stopped,
// a later give-back of this text finishes what it left: a line whose move
// never happened finds its file bearing the old name already.
//
// A run that records in several undo files (RunPlan::folder_records) asks
// for each by its number: its text holds the lines of that one.
std::string UndoTextAhead(const list::RenamingList& list, const RunPlan& plan,
                          const EarlierRecord& earlier, std::size_t record = 0);

// The text once the moves are made: the moves that happened, and the lines
// given back that were not carried out.
std::string UndoTextAfter(const list::RenamingList& list, const RunPlan& plan,
                          const ApplyOutcome& outcome, const EarlierRecord& earlier,
                          std::size_t record = 0);

// Whether UndoTextAfter gives every undo file what UndoTextAhead gave it:
// when every planned move was made and nothing was given back, the moves
// made are the moves planned, in the same order.
bool AfterTextIsAhead(const RunPlan& plan, const ApplyOutcome& outcome);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_UNDO_TEXT_H_
