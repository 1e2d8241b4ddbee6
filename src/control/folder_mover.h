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

namespace zuleko::control {

class FolderMover {
 public:
  // `top` is the folder the paths start from (empty: the current one); it is
  // opened when first needed, once.
  FolderMover(platform::FileSystem& files, std::string top);

  // Moves the entry at `old_path` to the name that ends `new_path`, both
  // relative to the top, in the folder of `old_path`. Nothing when the move
  // cannot be made by name from the top: a path that is absolute or leads
  // through "." or "..", a name the file system reads as a path, or a folder
  // on the way that does not open; the caller then names the paths whole.
  //
  // The folders on the way stay open for the next move, and only those: a
  // folder below the one moved in is given back first, so that none is ever
  // found again under a name it no longer has.
  std::optional<platform::RenameResult> Move(std::string_view old_path, std::string_view new_path);

 private:
  struct Level {
    std::string name;  // in the level above; empty for the top
    std::unique_ptr<platform::Folder> folder;
  };
  // The open folder at `folder_path` (relative to the top, each piece ending
  // in a separator); null when a folder on the way cannot be opened.
  platform::Folder* Reach(std::string_view folder_path);

  platform::FileSystem& files_;
  const text::PathSyntax& syntax_;
  std::string top_;
  bool top_tried_ = false;
  std::vector<Level> open_;  // open_[0] is the top, each next one inside the last
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_FOLDER_MOVER_H_
