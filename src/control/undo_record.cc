#include "control/undo_record.h"

#include <string_view>

#include "list/pair_line.h"

namespace zuleko::control {
namespace {

void AppendLine(std::string& text, std::string_view old_part, std::string_view new_part) {
  text.append(old_part).append("=").append(new_part).append("\r\n");
}

// The record of one of this run's own moves, named from the undo file's folder.
void AppendOwnRecord(std::string& text, const list::RenamingList& list, const RunPlan& plan,
                     std::size_t line) {
  const std::string& prefix = *plan.recorded_prefixes[list.FolderNumberAt(line)];
  const std::string_view pair = list.LineAt(line);
  std::string old_path = prefix;
  old_path.append(list::OldPartOf(pair));
  std::string new_path = prefix;
  new_path.append(list::NewPartOf(pair));
  AppendLine(text, old_path, new_path);
}

// The undo file that records one of this run's own lines.
std::size_t RecordOf(const list::RenamingList& list, const RunPlan& plan, std::size_t line) {
  return plan.folder_records[list.FolderNumberAt(line)];
}

// What becomes of a line of the undo file given back.
enum class GivenBackState {
  kGone,         // a line of nothing: taken out
  kKept,         // not carried out: kept as it stands
  kAboutToMove,  // kept, since its move is still to come
  kArrived,      // its file bears the name this run asked for
};

// The state of given-back line `i` before the moves (no outcome) or after.
GivenBackState GivenBackStateOf(const RunPlan& plan, const ApplyOutcome* outcome, std::size_t i) {
  switch (plan.lines[i]) {
    case LinePlan::kNothing:
      return GivenBackState::kGone;
    case LinePlan::kAlreadyNamed:
      return GivenBackState::kArrived;
    case LinePlan::kMove:
      if (outcome == nullptr) return GivenBackState::kAboutToMove;
      if (outcome->lines[i] == LineOutcome::kMoved || outcome->lines[i] == LineOutcome::kSettled) {
        return GivenBackState::kArrived;
      }
      break;
    default:
      break;
  }
  return GivenBackState::kKept;
}

void AppendGivenBack(std::string& text, const list::RenamingList& list, const std::string& original,
                     std::size_t index, GivenBackState state) {
  if (state == GivenBackState::kGone) return;
  if (state == GivenBackState::kKept) {
    text.append(original).append("\r\n");
    return;
  }
  // The list holds the line swapped and perhaps capitalised: its new part is
  // the name the file gets. Where that is not the old name the line records
  // (a give-back without /nocap), the file bears a new name still, and a line
  // says which, so that the old name is never lost.
  const std::string_view old_name = list::OldPartOf(original);
  const std::string_view target = list::NewPartOf(list.LineAt(index));
  if (target != old_name) AppendLine(text, old_name, target);
  if (state == GivenBackState::kAboutToMove) text.append(original).append("\r\n");
}

void AppendEarlier(std::string& text, const list::RenamingList& list, const RunPlan& plan,
                   const ApplyOutcome* outcome, const EarlierRecord& earlier) {
  if (earlier.given_back != nullptr) {
    const std::vector<std::string>& lines = *earlier.given_back;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      AppendGivenBack(text, list, lines[i], i, GivenBackStateOf(plan, outcome, i));
    }
  } else if (earlier.found != nullptr && *earlier.found) {
    text.append(**earlier.found);
  }
}

}  // namespace

std::string UndoTextAhead(const list::RenamingList& list, const RunPlan& plan,
                          const EarlierRecord& earlier, std::size_t record) {
  std::string text;
  for (std::size_t i = list.LineCount(); i-- > plan.given_back;) {
    if (plan.lines[i] == LinePlan::kMove && RecordOf(list, plan, i) == record) {
      AppendOwnRecord(text, list, plan, i);
    }
  }
  AppendEarlier(text, list, plan, nullptr, earlier);
  return text;
}

std::string UndoTextAfter(const list::RenamingList& list, const RunPlan& plan,
                          const ApplyOutcome& outcome, const EarlierRecord& earlier,
                          std::size_t record) {
  std::string text;
  for (auto i = outcome.moved.rbegin(); i != outcome.moved.rend(); ++i) {
    if (!plan.IsGivenBack(*i) && RecordOf(list, plan, *i) == record) {
      AppendOwnRecord(text, list, plan, *i);
    }
  }
  AppendEarlier(text, list, plan, &outcome, earlier);
  return text;
}

}  // namespace zuleko::control
