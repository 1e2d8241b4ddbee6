// The confirmation question of a run, built from its renaming list.
#ifndef ZULEKO_CONTROL_RENAME_QUESTION_H_
#define ZULEKO_CONTROL_RENAME_QUESTION_H_

#include <cstddef>
#include <string>
#include <vector>

#include "control/run_plan.h"
#include "list/renaming_list.h"
#include "platform/conversation.h"
#include "sources/tree_scan.h"
#include "text/path_syntax.h"

namespace zuleko::control {

// The list as the user is asked about it: every line that is a move, in list
// order, as "old path=new path" with its folder in front of a relative part,
// and then a line that counts the files already bearing their names instead
// of listing them.
class ShownList {
 public:
  // The lines of a folder walked as a tree (`walks`) show their folder below
  // the folder walked, their folders' own renames marked, and the count
  // tells files and folders apart.
  ShownList(const list::RenamingList& list, const RunPlan& plan, const text::PathSyntax& syntax,
            const std::vector<sources::TreeScan>& walks = {});
  ShownList(const ShownList&) = delete;
  ShownList& operator=(const ShownList&) = delete;

  // What the question shows as text, and what a dry run prints.
  const std::string& Text() const { return text_; }

  // The question. Its rows are the moves; a row shows the new name alone
  // when the new path lies where the old one does, and the whole new path
  // when it lies elsewhere, so that the table never hides where a file goes.
  // Every view points into this object.
  platform::RenameQuestion Question() const;

 private:
  struct Row {
    std::size_t old_begin;
    std::size_t old_size;
    std::size_t new_begin;
    std::size_t new_size;
    std::size_t folder_skip;  // of the old path, before the folder column starts
    bool is_folder;
  };
  const text::PathSyntax& syntax_;
  std::string text_;
  std::vector<Row> rows_;
  std::string note_;
  std::string count_;
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RENAME_QUESTION_H_
