// Moving entries by name relative to a folder held open, and to folders
// opened from it on the way down: no full path is built per move, so that a
// tree of any depth is renamed, past the longest path the system takes. A
// folder listed alone is the tree of one level: its moves go the same way.
#ifndef ZULEKO_CONTROL_FOLDER_MOVER_H_
#define ZULEKO_CONTROL_FOLDER_MOVER_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "sources/listed_folder.h"

namespace zuleko::control {

class FolderMover {
 public:
  // `top` is the folder the paths start from (empty: the current one).
  // `listed` (null when the lines were not listed from a folder, as those of
  // an undo file given back) is how the listing found it: the moves then
  // start from the folder it holds open, or from the one `top` opens if that
  // is still the folder listed, and every folder on the way down must be the
  // one listed there. Must outlive this.
  FolderMover(platform::FileSystem& files, std::string top, const sources::ListedFolder* listed);

  // Moves the entry at `old_path` to the name that ends `new_path`, both
  // relative to the top, in the folder of `old_path`. A folder on the way
  // that does not open, or is not the one listed (replaced, swapped for a
  // link, moved away), fails the move with why, and nothing behind it is
  // touched. Nothing only when the lines were not listed and their paths
  // cannot be taken by name from the top (a path that is absolute or leads
  // through "." or "..", a name the file system reads as a path): the caller
  // then names the paths whole.
  //
  // The folders on the way stay open for the next move, and only those: a
  // folder below the one moved in is given back first, so that none is ever
  // found again under a name it no longer has. When descriptors run short,
  // those between the top and the deepest are closed and opened again from
  // the one above when needed, each checked to be the folder it was.
  std::optional<platform::RenameResult> Move(std::string_view old_path, std::string_view new_path);

  // Where a move back finds its old name taken by what a run killed between
  // claiming a new name and taking it left there: removes the entry at
  // `leftover_path` when it is such a leftover beside `kept_path` (both
  // relative to the top, in one folder; Folder::RemoveClaimLeftover). True
  // when it removed it.
  bool RemoveClaimLeftover(std::string_view leftover_path, std::string_view kept_path);

 private:
  struct Level {
    std::string name;                          // in the level above; empty for the top
    std::shared_ptr<platform::Folder> folder;  // null while closed to spare descriptors
    platform::FolderIdentity identity;         // who it was when first opened
  };
  // The open folder at `folder_path` (relative to the top, each piece ending
  // in a separator), or why a move there cannot be made.
  struct Reached {
    platform::Folder* folder = nullptr;
    platform::RenameResult failure = platform::RenameResult::kFailed;  // read only without one
  };
  Reached Reach(std::string_view folder_path);
  // Opens the top once; false when it did not open or is not the one listed.
  bool OpenTop();
  // Opens `name` below the level `above`, the last one, and makes it the
  // last: only if it is the folder `expected` (when the listing looked
  // there), sparing descriptors once if they run short.
  Reached OpenBelow(std::size_t above, const std::string& name,
                    std::optional<platform::FolderIdentity> expected);
  // Closes every folder between the top and the deepest; each is opened
  // again, and checked, when a move needs it.
  void SpareDescriptors();
  // Opens the closed level `depth` again from the nearest open one above.
  bool Reopen(std::size_t depth);
  // Who the listing found at `line_prefix`, when it looked there.
  std::optional<platform::FolderIdentity> ListedIdentity(std::string_view line_prefix) const;

  platform::FileSystem& files_;
  const text::PathSyntax& syntax_;
  std::string top_;
  const sources::ListedFolder* listed_;
  bool top_tried_ = false;
  platform::RenameResult top_failure_ = platform::RenameResult::kFailed;
  std::vector<Level> open_;  // open_[0] is the top, each next one inside the last
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_FOLDER_MOVER_H_
