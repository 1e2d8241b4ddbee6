// What a run will do with each line of its list, decided before the question
// from the lines, their folders and the undo file's folder.
#ifndef ZULEKO_CONTROL_RUN_PLAN_H_
#define ZULEKO_CONTROL_RUN_PLAN_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "list/renaming_list.h"
#include "platform/file_system.h"

namespace zuleko::control {

enum class LinePlan : std::uint8_t {
  kNothing,       // an empty line or a lone "=": passed over without a word
  kMove,          // given its new name, if the file system lets it
  kAlreadyNamed,  // the file bears the asked name already: no move, no failure
  kLeftOut,       // left out by the user in the question: not moved, not recorded
  // Passed over with a reason, never carried out:
  kEmptyPart,        // one part is empty
  kSecondSeparator,  // a second "="
  kAnotherFolder,    // the parts lie in different folders
  kUnrecordable,     // the undo file could not name the file (a "=" in its
                     // folder, or a folder that cannot be told from here)
  kUndoFileName,     // it would move an entry to or from the undo file's name
  // A line of an undo file that cannot be read as two names:
  kControlBytes,    // a NUL or another control character
  kInvalidText,     // bytes that are no text in the file's encoding
  kNoCp1251Form,    // characters that Windows-1251 cannot hold
  kTooLong,         // longer than two paths can be
  kNewNameTooLong,  // a new name this run made, longer than a file system keeps
};

inline bool IsPassedOver(LinePlan plan) {
  return plan != LinePlan::kNothing && plan != LinePlan::kMove && plan != LinePlan::kAlreadyNamed &&
         plan != LinePlan::kLeftOut;
}

struct RunPlan {
  std::vector<LinePlan> lines;  // one for each line of the list
  // The first lines of the list, loaded from the undo file given back; the
  // lines after them come from this run's own sources.
  std::size_t given_back = 0;
  // For each folder of the list (by its number), how the undo file that
  // records its lines names it; nothing where it cannot. Read for this run's
  // own lines only.
  std::vector<std::optional<std::string>> recorded_prefixes;
  // For each folder of the list, which undo file records its lines: 0 for
  // the run's own, r for the top of the r-th folder walked as a tree that
  // keeps its own (see PlanRun).
  std::vector<std::size_t> folder_records;

  bool IsGivenBack(std::size_t line) const { return line < given_back; }
  std::size_t Count(LinePlan plan) const;
  std::size_t PassedOverCount() const;
};

// Where a run stands: what a plan needs to know of the file system.
struct PlanSetting {
  const text::PathSyntax& syntax;
  bool names_ignore_case = false;
  std::optional<std::string> current_folder;  // nothing when it cannot be told
  // The system drops blanks and dots at the end of a name it is given, so
  // that "a.txt." names "a.txt".
  bool name_ends_dropped = false;
};

// Plans every line of `list`, whose first `given_back` lines come from an
// undo file given back, for an undo file in `undo_prefix` (empty, or a folder
// ending in a separator). The lines of a folder of the list that is one of
// `tree_prefixes` (the tops of folders walked as trees, as prefixes) are
// recorded at that top instead, relative to it, in undo file number (its
// index + 1): a walk's undo file takes back that whole tree from its top.
RunPlan PlanRun(const list::RenamingList& list, std::size_t given_back,
                const std::string& undo_prefix, const PlanSetting& setting,
                const std::vector<std::string>& tree_prefixes = {});

// The same where the platform stands.
RunPlan PlanRun(const list::RenamingList& list, std::size_t given_back,
                const std::string& undo_prefix, platform::FileSystem& files,
                const std::vector<std::string>& tree_prefixes = {});

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RUN_PLAN_H_
