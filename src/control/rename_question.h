// The confirmation question of a run, built from its renaming list.
#ifndef ZULEKO_CONTROL_RENAME_QUESTION_H_
#define ZULEKO_CONTROL_RENAME_QUESTION_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "control/run_plan.h"
#include "list/renaming_list.h"
#include "platform/conversation.h"
#include "text/path_syntax.h"

namespace zuleko::control {

// The list as the user is asked about it: every line that is a move, in list
// order, as "old path=new path" with its folder in front of a relative part,
// and then a line that counts the files already bearing their names instead
// of listing them. Each row is made when it is read, from the list itself,
// so that asking about a long list costs little more memory than the list.
class ShownList : public platform::RenameRows {
 public:
  // `list` and `plan` outlive this object. The lines of a folder walked as
  // a tree show their folder below the folder walked, their folders' own
  // renames marked, and the count tells files and folders apart.
  ShownList(const list::RenamingList& list, const RunPlan& plan, const text::PathSyntax& syntax);
  ShownList(const ShownList&) = delete;
  ShownList& operator=(const ShownList&) = delete;

  std::size_t Count() const override { return moves_.size(); }
  // A row shows the new name alone when the new path lies where the old one
  // does, and the whole new path when it lies elsewhere, so that the table
  // never hides where a file goes.
  platform::RenameRow Row(std::size_t i) const override;
  std::string_view Line(std::size_t i) const override;

  // The question over these rows, which outlive it.
  platform::RenameQuestion Question() const;

 private:
  // Whether the rows show more than one folder.
  bool ShowsSeveralFolders() const;
  // Appends the old or new path of the row `i` to `out`.
  void AppendPath(std::size_t i, bool new_part, std::string& out) const;

  // A line of the list that is a move, and how it is shown.
  struct Move {
    std::size_t line;
    bool walked;     // a walk's: its folder column starts below the folder walked
    bool is_folder;  // a folder's own rename
  };

  const list::RenamingList& list_;
  const text::PathSyntax syntax_;
  std::vector<Move> moves_;  // in list order
  std::size_t folders_ = 0;  // of the moves, those that rename a folder
  std::string note_;
  std::string count_;
  // Where the row and the line last read are made.
  mutable std::string row_old_path_;
  mutable std::string row_new_path_;
  mutable std::string line_;
};

// What a dry run prints: the list text, in pieces, through Print.
void PrintList(const ShownList& shown, platform::Conversation& conversation);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RENAME_QUESTION_H_
