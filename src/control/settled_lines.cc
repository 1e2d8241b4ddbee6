#include "control/settled_lines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "list/pair_line.h"
#include "text/cp1251.h"

namespace zuleko::control {
namespace {

// A file name in any letter case and any folder, as a number. Two names that
// share it are taken to be the same: a line is then only left to the moves.
std::size_t NameKey(std::string_view path, const text::PathSyntax& syntax, std::string& lowered) {
  const std::string_view name = syntax.FileNamePart(path);
  lowered.resize(name.size());
  std::transform(name.begin(), name.end(), lowered.begin(), [](char c) {
    return static_cast<char>(text::LowerByte(static_cast<unsigned char>(c)));
  });
  return std::hash<std::string_view>()(lowered);
}

// For each name key, the first line that moves an entry to or from it:
// sorted, so that the first entry of a key holds its first line.
using FirstLines = std::vector<std::pair<std::size_t, std::size_t>>;

FirstLines FirstLinesOfNames(const list::RenamingList& list, const RunPlan& plan,
                             const text::PathSyntax& syntax) {
  FirstLines first;
  first.reserve(2 * plan.given_back);
  std::string lowered;
  for (std::size_t i = 0; i < plan.given_back; ++i) {
    if (plan.lines[i] != LinePlan::kMove) continue;
    const std::string_view line = list.LineAt(i);
    first.emplace_back(NameKey(list::OldPartOf(line), syntax, lowered), i);
    first.emplace_back(NameKey(list::NewPartOf(line), syntax, lowered), i);
  }
  std::sort(first.begin(), first.end());
  return first;
}

bool IsFirstToMove(const FirstLines& first, std::size_t key, std::size_t line) {
  const auto found =
      std::lower_bound(first.begin(), first.end(), std::make_pair(key, std::size_t{0}));
  return found != first.end() && found->first == key && found->second == line;
}

}  // namespace

std::size_t SettleGivenBackLines(const list::RenamingList& list, RunPlan& plan,
                                 platform::FileSystem& files) {
  if (plan.given_back == 0) return 0;
  std::size_t settled = 0;
  const text::PathSyntax& syntax = files.Syntax();
  const FirstLines first = FirstLinesOfNames(list, plan, syntax);
  std::string lowered;
  for (std::size_t i = 0; i < plan.given_back; ++i) {
    if (plan.lines[i] != LinePlan::kMove) continue;
    // Held swapped: the old part is where the file is now, the new part the
    // old name the undo file records.
    const std::string_view line = list.LineAt(i);
    const std::string_view now = list::OldPartOf(line);
    const std::string_view old_name = list::NewPartOf(line);
    if (!IsFirstToMove(first, NameKey(now, syntax, lowered), i) ||
        !IsFirstToMove(first, NameKey(old_name, syntax, lowered), i)) {
      continue;
    }
    const std::string& folder = list.FolderAt(i);
    // Nothing at all where the file was, a link included: a move would take
    // whatever stands there.
    if (files.StandingAt(syntax.Resolved(folder, now)) != platform::StandingKind::kNothing) {
      continue;
    }
    if (files.Probe(syntax.Resolved(folder, old_name)) == platform::EntryKind::kNothing) continue;
    plan.lines[i] = LinePlan::kAlreadyNamed;
    ++settled;
  }
  return settled;
}

}  // namespace zuleko::control
