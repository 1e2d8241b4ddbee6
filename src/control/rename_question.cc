#include "control/rename_question.h"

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

platform::RenameQuestion BuildRenameQuestion(const list::RenamingList& list,
                                             std::string_view list_text,
                                             const text::PathSyntax& syntax) {
  platform::RenameQuestion question{ConfirmCaption(),
                                    list_text,
                                    ConfirmPrompt(),
                                    {},
                                    {},
                                    {FolderColumn(), OldNameColumn(), NewNameColumn()},
                                    {}};
  std::size_t already_named = 0;
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    const std::string& line = list.LineAt(i);
    if (!list::IsActionableLine(line)) continue;
    const std::string_view old_part = list::OldPartOf(line);
    const std::string_view new_part = list::NewPartOf(line);
    if (old_part == new_part) {
      ++already_named;
      continue;
    }
    const bool same_place = syntax.PathPrefix(new_part) == syntax.PathPrefix(old_part);
    question.rows.push_back({ShownFolder(old_part, syntax), syntax.FileNamePart(old_part),
                             same_place ? syntax.FileNamePart(new_part) : new_part});
  }
  question.count = FilesToRenameLine(question.rows.size());
  if (already_named > 0) {
    question.note = AlreadyNamedNote(already_named, !question.rows.empty());
  }
  return question;
}

}  // namespace zuleko::control
