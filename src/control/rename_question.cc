#include "control/rename_question.h"

#include <algorithm>
#include <unordered_map>

#include "control/messages.h"
#include "list/pair_line.h"
#include "text/cp1251.h"

namespace zuleko::control {
namespace {

// The folder part of a path for showing: the path prefix without its final
// separator, except where that separator is a root ("/", "C:\", "\").
std::string_view ShownFolder(std::string_view path, const text::PathSyntax& syntax) {
  std::string_view prefix = syntax.PathPrefix(path);
  if (prefix.size() > 1 && prefix.back() == syntax.Separator() &&
      !syntax.IsDelimiter(prefix[prefix.size() - 2])) {
    prefix.remove_suffix(1);
  }
  return prefix;
}

}  // namespace

ShownList::ShownList(const list::RenamingList& list, const RunPlan& plan,
                     const text::PathSyntax& syntax)
    : list_(list), syntax_(syntax) {
  std::size_t already_named = plan.Count(LinePlan::kAlreadyNamed);
  bool any_walked = false;
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    const list::LineTag& tag = list.TagAt(i);
    const bool walked = tag.origin == list::LineOrigin::kWalked;
    const bool is_folder = tag.names_folder;
    any_walked = any_walked || walked;
    // A folder that keeps its name is no file already named.
    if (is_folder && plan.lines[i] == LinePlan::kAlreadyNamed) --already_named;
    if (plan.lines[i] != LinePlan::kMove) continue;
    moves_.push_back({i, walked, is_folder, true, false, std::nullopt});
    if (is_folder) ++folders_;
  }
  if (already_named > 0) note_ = AlreadyNamedNote(already_named, !moves_.empty());
  taken_reason_ = NameTakenReason();
  count_ = FilesToRenameLine(moves_.size() - folders_);
  if (any_walked) count_ += FoldersToRenameSuffix(folders_);
}

void ShownList::AppendPath(std::size_t i, bool new_part, std::string& out) const {
  const std::size_t line_number = moves_[i].line;
  const std::string_view line = list_.LineAt(line_number);
  const std::string_view part = new_part ? list::NewPartOf(line) : list::OldPartOf(line);
  // The folder goes in front of a relative part, as the move will take it.
  if (!syntax_.IsAbsolute(part)) out.append(list_.FolderAt(line_number));
  out.append(part);
}

void ShownList::AppendNewPath(std::size_t i, std::string& out) const {
  if (!moves_[i].corrected) {
    AppendPath(i, /*new_part=*/true, out);
    return;
  }
  const std::size_t start = out.size();
  AppendPath(i, /*new_part=*/true, out);
  out.resize(start + syntax_.PathPrefix(std::string_view(out).substr(start)).size());
  out += *moves_[i].corrected;
}

platform::RenameRow ShownList::Row(std::size_t i) const {
  row_old_path_.clear();
  AppendPath(i, /*new_part=*/false, row_old_path_);
  row_new_path_.clear();
  AppendPath(i, /*new_part=*/true, row_new_path_);
  const std::string_view old_path = row_old_path_;
  const bool same_place = syntax_.PathPrefix(row_new_path_) == syntax_.PathPrefix(old_path);
  // A corrected name is shown as it was typed, whatever it holds.
  if (moves_[i].corrected) AppendNewPath(i, row_new_path_.erase());
  const std::string_view new_path = row_new_path_;
  const std::string_view new_name = !same_place           ? new_path
                                    : moves_[i].corrected ? std::string_view(*moves_[i].corrected)
                                                          : syntax_.FileNamePart(new_path);
  // A walk's folder column starts below the folder walked.
  const std::size_t folder_skip = moves_[i].walked ? list_.FolderAt(moves_[i].line).size() : 0;
  return {ShownFolder(old_path.substr(folder_skip), syntax_),
          syntax_.FileNamePart(old_path),
          new_name,
          moves_[i].is_folder,
          moves_[i].ticked,
          moves_[i].taken ? std::string_view(taken_reason_) : std::string_view()};
}

std::string_view ShownList::Line(std::size_t i) const {
  line_.clear();
  AppendPath(i, /*new_part=*/false, line_);
  line_ += '=';
  AppendNewPath(i, line_);
  return line_;
}

std::size_t ShownList::OldPathSize(std::size_t i) const {
  const std::size_t line_number = moves_[i].line;
  const std::string_view old_part = list::OldPartOf(list_.LineAt(line_number));
  return (syntax_.IsAbsolute(old_part) ? 0 : list_.FolderAt(line_number).size()) + old_part.size();
}

bool ShownList::ShowsSeveralFolders() const {
  if (moves_.empty()) return false;
  // Rows of one list folder whose old parts hold no folder of their own show
  // that folder, all of them: a flat list is told without making its rows.
  const std::size_t first_line = moves_.front().line;
  const bool one_folder = std::all_of(moves_.begin(), moves_.end(), [&](const Move& move) {
    return list_.FolderNumberAt(move.line) == list_.FolderNumberAt(first_line) &&
           move.walked == moves_.front().walked &&
           syntax_.PathPrefix(list::OldPartOf(list_.LineAt(move.line))).empty();
  });
  if (one_folder) return false;
  const std::string first(Row(0).folder);
  for (std::size_t i = 1; i < moves_.size(); ++i) {
    if (Row(i).folder != first) return true;
  }
  return false;
}

platform::RenameQuestion ShownList::Question() const {
  return {ConfirmCaption(),
          *this,
          ConfirmPrompt(Count() - folders_, folders_),
          note_,
          {FolderColumn(), OldNameColumn(), NewNameColumn()},
          ConfirmAnswers(),
          count_,
          ConfirmPrompt(Count() - folders_, folders_, /*numbered=*/true),
          std::string(),
          false,
          ShowsSeveralFolders()};
}

std::vector<NameProblem> ShownList::Problems(platform::FileSystem& files, bool only_typed) const {
  const auto key = [&](std::string path) {
    return names_ignore_case_ ? text::LowerCase(path) : path;
  };
  // The old paths of the rows ticked, each with the first row that moves it.
  std::unordered_map<std::string, std::size_t> moving_away;
  std::string path;
  for (std::size_t i = 0; i < moves_.size(); ++i) {
    if (!moves_[i].ticked) continue;
    path.clear();
    AppendPath(i, /*new_part=*/false, path);
    moving_away.emplace(key(path), i);
  }
  std::vector<NameProblem> problems(moves_.size(), NameProblem::kNone);
  // Each new name asked for, with the first row that asks for it.
  std::unordered_map<std::string, std::size_t> asked_for;
  for (std::size_t i = 0; i < moves_.size(); ++i) {
    if (!moves_[i].ticked) continue;
    if (moves_[i].corrected) {
      problems[i] = CheckNewName(*moves_[i].corrected);
      if (problems[i] != NameProblem::kNone) continue;
    }
    path.clear();
    AppendNewPath(i, path);
    std::string target = key(path);
    path.clear();
    AppendPath(i, /*new_part=*/false, path);
    // A change of letter case alone moves the file onto itself.
    const bool onto_itself = key(path) == target;
    const auto away = moving_away.find(target);
    const bool freed_first = away != moving_away.end() && away->second < i;
    // Another row asks for the same name: the later one finds it taken.
    const auto [first, inserted] = asked_for.emplace(target, i);
    if (!inserted) {
      // Only a name typed makes a clash the user can mend; the converter's
      // own clash is the file system's to refuse, as it always was.
      if (moves_[i].corrected || moves_[first->second].corrected || !only_typed) {
        problems[i] = NameProblem::kTaken;
      }
    } else if (!onto_itself && !freed_first) {
      path.clear();
      AppendNewPath(i, path);
      // Where the file is gone and its new name is there, a stopped run
      // moved it already: the move settles it, and nothing is taken.
      if (files.Probe(path) != platform::EntryKind::kNothing &&
          (moves_[i].corrected || !only_typed)) {
        path.clear();
        AppendPath(i, /*new_part=*/false, path);
        if (files.Probe(path) != platform::EntryKind::kNothing) problems[i] = NameProblem::kTaken;
      }
    }
  }
  return problems;
}

void ShownList::UntickTakenNames(platform::FileSystem& files) {
  names_ignore_case_ = files.Traits().names_ignore_case;
  const std::vector<NameProblem> problems = Problems(files, /*only_typed=*/false);
  for (std::size_t i = 0; i < moves_.size(); ++i) {
    if (problems[i] != NameProblem::kTaken) continue;
    moves_[i].taken = true;
    moves_[i].ticked = false;
  }
}

std::optional<std::string> ShownList::Take(const platform::RenameAnswer& answer,
                                           platform::FileSystem& files) {
  names_ignore_case_ = files.Traits().names_ignore_case;
  for (Move& move : moves_) move.ticked = true;
  for (const std::size_t row : answer.left_out) {
    if (row < moves_.size()) moves_[row].ticked = false;
  }
  std::string refusals;
  for (const platform::CorrectedName& corrected : answer.corrected) {
    if (corrected.row >= moves_.size()) continue;
    Move& move = moves_[corrected.row];
    if (!corrected.name) {
      if (move.ticked) {
        refusals +=
            RefusedNameMessage(Line(corrected.row), NameProblem::kNoWindows1251Form) + "\r\n";
      }
      continue;
    }
    move.corrected = *corrected.name;
  }
  // A name taken since the question was asked is the moves' to find, as
  // before there was a choice: only what was typed is refused here.
  const std::vector<NameProblem> problems = Problems(files, /*only_typed=*/true);
  for (std::size_t i = 0; i < moves_.size(); ++i) {
    const NameProblem problem = problems[i];
    if (problem == NameProblem::kNone) continue;
    row_new_path_.clear();
    AppendNewPath(i, row_new_path_);
    const std::string_view name =
        moves_[i].corrected ? *moves_[i].corrected : syntax_.FileNamePart(row_new_path_);
    refusals += RefusedNameMessage(name, problem) + "\r\n";
  }
  if (refusals.empty()) return std::nullopt;
  return refusals;
}

void ShownList::Settle(list::RenamingList& list, RunPlan& plan) const {
  std::string line;
  for (std::size_t i = 0; i < moves_.size(); ++i) {
    const Move& move = moves_[i];
    if (!move.ticked) {
      plan.lines[move.line] = LinePlan::kLeftOut;
      continue;
    }
    if (!move.corrected) continue;
    const std::string_view listed = list.LineAt(move.line);
    const std::string_view old_part = list::OldPartOf(listed);
    const std::string_view new_part = list::NewPartOf(listed);
    line.assign(old_part).append("=").append(syntax_.PathPrefix(new_part));
    line += *move.corrected;
    list.ReplaceLine(move.line, line);
  }
}

bool ShownList::LeftOutATakenName() const {
  return std::any_of(moves_.begin(), moves_.end(),
                     [](const Move& move) { return move.taken && !move.ticked; });
}

std::size_t ShownList::LeftOutCount() const {
  return static_cast<std::size_t>(
      std::count_if(moves_.begin(), moves_.end(), [](const Move& move) { return !move.ticked; }));
}

void PrintList(const ShownList& shown, platform::Conversation& conversation) {
  platform::ForEachListTextPiece(
      shown.Question(), platform::kListTextPieceSize,
      [&](std::string_view piece) { conversation.Print(std::string(piece)); });
}

}  // namespace zuleko::control
