#include "control/rename_question.h"

#include <string_view>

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
    : syntax_(syntax) {
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (plan.lines[i] != LinePlan::kMove) continue;
    const std::string_view line = list.LineAt(i);
    const std::string& folder = list.FolderAt(i);
    const std::string old_path = syntax.Resolved(folder, list::OldPartOf(line));
    const std::string new_path = syntax.Resolved(folder, list::NewPartOf(line));
    const std::size_t old_begin = text_.size();
    text_.append(old_path).append("=");
    const std::size_t new_begin = text_.size();
    text_.append(new_path).append("\r\n");
    rows_.push_back({old_begin, old_path.size(), new_begin, new_path.size()});
  }
  const std::size_t already_named = plan.Count(LinePlan::kAlreadyNamed);
  if (already_named > 0) {
    note_ = AlreadyNamedNote(already_named, !rows_.empty());
    text_.append(note_).append("\r\n");
  }
}

platform::RenameQuestion ShownList::Question() const {
  platform::RenameQuestion question{ConfirmCaption(),
                                    text_,
                                    ConfirmPrompt(rows_.size()),
                                    {},
                                    note_,
                                    {FolderColumn(), OldNameColumn(), NewNameColumn()},
                                    ConfirmAnswers(),
                                    FilesToRenameLine(rows_.size())};
  const std::string_view text = text_;
  question.rows.reserve(rows_.size());
  for (const Row& row : rows_) {
    const std::string_view old_path = text.substr(row.old_begin, row.old_size);
    const std::string_view new_path = text.substr(row.new_begin, row.new_size);
    const bool same_place = syntax_.PathPrefix(new_path) == syntax_.PathPrefix(old_path);
    question.rows.push_back({ShownFolder(old_path, syntax_), syntax_.FileNamePart(old_path),
                             same_place ? syntax_.FileNamePart(new_path) : new_path});
  }
  return question;
}

}  // namespace zuleko::control
