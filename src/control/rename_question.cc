#include "control/rename_question.h"

#include <algorithm>

#include "control/messages.h"
#include "list/pair_line.h"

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
    moves_.push_back({i, walked, is_folder});
    if (is_folder) ++folders_;
  }
  if (already_named > 0) note_ = AlreadyNamedNote(already_named, !moves_.empty());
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

platform::RenameRow ShownList::Row(std::size_t i) const {
  row_old_path_.clear();
  AppendPath(i, /*new_part=*/false, row_old_path_);
  row_new_path_.clear();
  AppendPath(i, /*new_part=*/true, row_new_path_);
  const std::string_view old_path = row_old_path_;
  const std::string_view new_path = row_new_path_;
  const bool same_place = syntax_.PathPrefix(new_path) == syntax_.PathPrefix(old_path);
  // A walk's folder column starts below the folder walked.
  const std::size_t folder_skip = moves_[i].walked ? list_.FolderAt(moves_[i].line).size() : 0;
  return {ShownFolder(old_path.substr(folder_skip), syntax_), syntax_.FileNamePart(old_path),
          same_place ? syntax_.FileNamePart(new_path) : new_path, moves_[i].is_folder};
}

std::string_view ShownList::Line(std::size_t i) const {
  line_.clear();
  AppendPath(i, /*new_part=*/false, line_);
  line_ += '=';
  AppendPath(i, /*new_part=*/true, line_);
  return line_;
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
          ShowsSeveralFolders()};
}

void PrintList(const ShownList& shown, platform::Conversation& conversation) {
  platform::ForEachListTextPiece(
      shown.Question(), platform::kListTextPieceSize,
      [&](std::string_view piece) { conversation.Print(std::string(piece)); });
}

}  // namespace zuleko::control
