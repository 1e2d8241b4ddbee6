#include "control/run_plan.h"

#include <algorithm>

#include "control/new_name_check.h"
#include "list/pair_line.h"
#include "sources/undo_file.h"

namespace zuleko::control {
namespace {

LinePlan PlanOfKind(list::LineKind kind) {
  switch (kind) {
    case list::LineKind::kNothing:
      return LinePlan::kNothing;
    case list::LineKind::kMove:
      return LinePlan::kMove;
    case list::LineKind::kAlreadyNamed:
      return LinePlan::kAlreadyNamed;
    case list::LineKind::kEmptyPart:
      return LinePlan::kEmptyPart;
    case list::LineKind::kSecondSeparator:
      return LinePlan::kSecondSeparator;
    case list::LineKind::kAnotherFolder:
      break;
  }
  return LinePlan::kAnotherFolder;
}

// A line that cannot be read as two names is never looked at further.
LinePlan PlanOfDamage(list::LineDamage damage) {
  switch (damage) {
    case list::LineDamage::kNone:
      break;
    case list::LineDamage::kControlBytes:
      return LinePlan::kControlBytes;
    case list::LineDamage::kInvalidText:
      return LinePlan::kInvalidText;
    case list::LineDamage::kNoCp1251Form:
      return LinePlan::kNoCp1251Form;
    case list::LineDamage::kTooLong:
      return LinePlan::kTooLong;
  }
  return LinePlan::kNothing;
}

// A new name this run made obeys the rules a name typed in the question
// does. The length is the one a converted name can break (letters that the
// table lengthens); the undo file's name is kept out of every line above,
// and the other rules come from the old name, whose line is passed over
// before (a second "=") or never listed (a line break).
LinePlan PlanOfNewName(std::string_view line, const text::PathSyntax& syntax) {
  return CheckNewName(syntax.FileNamePart(list::NewPartOf(line))) == NameProblem::kTooLong
             ? LinePlan::kNewNameTooLong
             : LinePlan::kMove;
}

// Whether a move to or from `path` would touch the undo file of its folder,
// under any spelling the system takes for its name. A scan never lists that
// name, and no move may make it: a file of the user's there would be taken
// for the record, and the record would be lost under another name.
bool NamesAnUndoFile(std::string_view path, const PlanSetting& setting) {
  std::string_view name = setting.syntax.FileNamePart(path);
  if (setting.name_ends_dropped) {
    const std::size_t kept = name.find_last_not_of(". ");
    name = name.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
  }
  return sources::IsUndoFileName(name);
}

}  // namespace

std::size_t RunPlan::Count(LinePlan plan) const {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), plan));
}

std::size_t RunPlan::PassedOverCount() const {
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), IsPassedOver));
}

RunPlan PlanRun(const list::RenamingList& list, std::size_t given_back,
                const std::string& undo_prefix, platform::FileSystem& files,
                const std::vector<std::string>& tree_prefixes) {
  const platform::PlatformTraits& traits = files.Traits();
  return PlanRun(list, given_back, undo_prefix,
                 {files.Syntax(), traits.names_ignore_case, files.CurrentFolder(),
                  !traits.paths_exactly_as_given},
                 tree_prefixes);
}

RunPlan PlanRun(const list::RenamingList& list, std::size_t given_back,
                const std::string& undo_prefix, const PlanSetting& setting,
                const std::vector<std::string>& tree_prefixes) {
  const text::PathSyntax& syntax = setting.syntax;
  const bool ignore_case = setting.names_ignore_case;
  const std::optional<std::string>& current_folder = setting.current_folder;
  RunPlan plan;
  plan.given_back = given_back;
  for (std::size_t folder = 0; folder < list.FolderCount(); ++folder) {
    const std::string& folder_prefix = list.FolderByNumber(folder);
    const auto tree = std::find(tree_prefixes.begin(), tree_prefixes.end(), folder_prefix) -
                      tree_prefixes.begin();
    const bool in_tree = static_cast<std::size_t>(tree) < tree_prefixes.size();
    plan.folder_records.push_back(in_tree ? static_cast<std::size_t>(tree) + 1 : 0);
    std::optional<std::string> prefix =
        in_tree ? std::string()
                : sources::RecordedPrefix(folder_prefix, undo_prefix, current_folder, syntax,
                                          ignore_case);
    // A "=" in the recorded folder would be read back as the separator.
    if (prefix && !list::CanStandInPairLine(*prefix)) prefix.reset();
    plan.recorded_prefixes.push_back(std::move(prefix));
  }
  plan.lines.reserve(list.LineCount());
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (const list::LineDamage damage = list.TagAt(i).damage; damage != list::LineDamage::kNone) {
      plan.lines.push_back(PlanOfDamage(damage));
      continue;
    }
    const std::string_view text = list.LineAt(i);
    LinePlan line = PlanOfKind(list::KindOfLine(text, syntax, ignore_case));
    if (line == LinePlan::kMove && (NamesAnUndoFile(list::OldPartOf(text), setting) ||
                                    NamesAnUndoFile(list::NewPartOf(text), setting))) {
      line = LinePlan::kUndoFileName;
    }
    if (line == LinePlan::kMove && !plan.IsGivenBack(i)) {
      line = plan.recorded_prefixes[list.FolderNumberAt(i)] ? PlanOfNewName(text, syntax)
                                                            : LinePlan::kUnrecordable;
    }
    plan.lines.push_back(line);
  }
  return plan;
}

}  // namespace zuleko::control
