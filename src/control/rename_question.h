// The confirmation question of a run, built from its renaming list.
#ifndef ZULEKO_CONTROL_RENAME_QUESTION_H_
#define ZULEKO_CONTROL_RENAME_QUESTION_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/new_name_check.h"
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
  std::size_t OldPathSize(std::size_t i) const override;

  // The question over these rows, which outlive it.
  platform::RenameQuestion Question() const;

  // Before the question: a row whose new name another file bears already
  // (one that is not moving away before it), or that an earlier row asks
  // for, is offered unticked and says so.
  void UntickTakenNames(platform::FileSystem& files);

  // Takes the user's choice, once the question has been answered Yes. Returns
  // nothing when every row kept can go ahead; else the message that says
  // which corrected name cannot be taken and why, and the rows are offered
  // again as the user left them.
  std::optional<std::string> Take(const platform::RenameAnswer& answer,
                                  platform::FileSystem& files);

  // Once taken: the names corrected written into the list, so that they are
  // moved and recorded as any line, and the rows left out marked in the plan
  // so that they are neither.
  void Settle(list::RenamingList& list, RunPlan& plan) const;

  // The rows the user left out.
  std::size_t LeftOutCount() const;
  // Whether one of them was offered unticked because its name is taken: the
  // run has not done all it was asked.
  bool LeftOutATakenName() const;

 private:
  // The row `i`'s new path with its corrected name, where the user typed one.
  void AppendNewPath(std::size_t i, std::string& out) const;
  // For each row ticked, the problem with the name it goes to among the
  // others (kNone for a row not ticked); `only_typed`: only the problems
  // that a name typed by the user brings.
  std::vector<NameProblem> Problems(platform::FileSystem& files, bool only_typed) const;

  // Whether the rows show more than one folder.
  bool ShowsSeveralFolders() const;
  // Appends the old or new path of the row `i` to `out`.
  void AppendPath(std::size_t i, bool new_part, std::string& out) const;

  // A line of the list that is a move, how it is shown, and what the user
  // chose for it.
  struct Move {
    std::size_t line;
    bool walked;     // a walk's: its folder column starts below the folder walked
    bool is_folder;  // a folder's own rename
    bool ticked = true;
    bool taken = false;                    // offered unticked: its new name is taken
    std::optional<std::string> corrected;  // the new name the user typed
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
  std::string taken_reason_;
  bool names_ignore_case_ = false;
};

// What a dry run prints: the list text, in pieces, through Print.
void PrintList(const ShownList& shown, platform::Conversation& conversation);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RENAME_QUESTION_H_
