#include "control/undo_text.h"

#include <algorithm>
#include <string_view>

#include "list/pair_line.h"

namespace zuleko::control {
namespace {

void AppendLine(std::string& text, std::string_view old_part, std::string_view new_part) {
  text.append(old_part).append("=").append(new_part).append("\r\n");
}

// Appends the records of this run's own moves that undo file `record` keeps,
// each naming its file from the undo file's folder. `for_each_move` hands
// its callback the moved lines in the order they are recorded, and is run
// twice: once to size the text, once to write into it, so that a hundred
// thousand lines cost one allocation and no string each. `room_after`: the
// bytes that will be appended after them.
template <typename ForEachMove>
void AppendOwnRecords(std::string& text, const list::RenamingList& list, const RunPlan& plan,
                      std::size_t record, const ForEachMove& for_each_move,
                      std::size_t room_after) {
  std::size_t size = 0;
  for_each_move([&](std::size_t line) {
    const std::size_t folder = list.FolderNumberAt(line);
    if (plan.folder_records[folder] != record) return;
    // prefix + old + "=" + prefix + new + CR LF: the old part, the "=" and
    // the new part are as long as the line by the way it splits, except for
    // an empty line, whose parts are empty beside the "=".
    const std::size_t pair_size = std::max<std::size_t>(list.LineAt(line).size(), 1);
    size += 2 * plan.recorded_prefixes[folder]->size() + pair_size + 2;
  });
  text.reserve(text.size() + size + room_after);
  std::size_t at = text.size();
  text.resize(at + size);
  char* const out = text.data();
  const auto put = [&](std::string_view piece) { at += piece.copy(out + at, piece.size()); };
  for_each_move([&](std::size_t line) {
    const std::size_t folder = list.FolderNumberAt(line);
    if (plan.folder_records[folder] != record) return;
    const std::string_view prefix = *plan.recorded_prefixes[folder];
    const std::string_view pair = list.LineAt(line);
    put(prefix);
    put(list::OldPartOf(pair));
    put("=");
    put(prefix);
    put(list::NewPartOf(pair));
    put("\r\n");
  });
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

void AppendGivenBack(std::string& text, const list::RenamingList& list, std::string_view original,
                     std::size_t index, GivenBackState state) {
  if (state == GivenBackState::kGone) return;
  if (state == GivenBackState::kKept) {
    text.append(original).append("\r\n");
    return;
  }
  // The list holds the line swapped: its new part is the name the file gets.
  // Where that is not the old name the line records (a name corrected in the
  // question), the file bears a new name still, and a line says which, so
  // that the old name is never lost.
  const std::string_view old_name = list::OldPartOf(original);
  const std::string_view target = list::NewPartOf(list.LineAt(index));
  if (target != old_name) AppendLine(text, old_name, target);
  if (state == GivenBackState::kAboutToMove) text.append(original).append("\r\n");
}

void AppendEarlier(std::string& text, const list::RenamingList& list, const RunPlan& plan,
                   const ApplyOutcome* outcome, const EarlierRecord& earlier) {
  if (earlier.given_back != nullptr) {
    const sources::UndoFileLines& lines = *earlier.given_back;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      AppendGivenBack(text, list, lines[i], i, GivenBackStateOf(plan, outcome, i));
    }
  } else if (earlier.found != nullptr && *earlier.found) {
    text.append(**earlier.found);
  }
}

// About the bytes the earlier record adds, to make room for them at once:
// the lines given back count once each, though one may be kept beside a line
// of the name it is about to get.
std::size_t EarlierSize(const EarlierRecord& earlier) {
  std::size_t size = 0;
  if (earlier.given_back != nullptr) {
    size = earlier.given_back->ByteCount() + 2 * earlier.given_back->size();
  } else if (earlier.found != nullptr && *earlier.found) {
    size = (*earlier.found)->size();
  }
  return size;
}

}  // namespace

std::string UndoTextAhead(const list::RenamingList& list, const RunPlan& plan,
                          const EarlierRecord& earlier, std::size_t record) {
  std::string text;
  AppendOwnRecords(
      text, list, plan, record,
      [&](const auto& take) {
        for (std::size_t i = list.LineCount(); i-- > plan.given_back;) {
          if (plan.lines[i] == LinePlan::kMove) take(i);
        }
      },
      EarlierSize(earlier));
  AppendEarlier(text, list, plan, nullptr, earlier);
  return text;
}

std::string UndoTextAfter(const list::RenamingList& list, const RunPlan& plan,
                          const ApplyOutcome& outcome, const EarlierRecord& earlier,
                          std::size_t record) {
  std::string text;
  AppendOwnRecords(
      text, list, plan, record,
      [&](const auto& take) {
        for (auto i = outcome.moved.rbegin(); i != outcome.moved.rend(); ++i) {
          if (!plan.IsGivenBack(*i)) take(*i);
        }
      },
      EarlierSize(earlier));
  AppendEarlier(text, list, plan, &outcome, earlier);
  return text;
}

bool AfterTextIsAhead(const RunPlan& plan, const ApplyOutcome& outcome) {
  return plan.given_back == 0 && outcome.failed.empty() && outcome.settled == 0;
}

}  // namespace zuleko::control
