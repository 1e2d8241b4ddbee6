// A folder of the renaming list as its listing found it, kept for the moves:
// they are made in that very folder, and in the very folders below it that
// were listed, or not at all.
#ifndef ZULEKO_SOURCES_LISTED_FOLDER_H_
#define ZULEKO_SOURCES_LISTED_FOLDER_H_

#include <memory>
#include <string>
#include <unordered_map>

#include "list/renaming_list.h"
#include "platform/file_system.h"

namespace zuleko::sources {

struct ListedFolder {
  list::FolderNumber number = 0;  // in the renaming list
  // Held open from the listing on (a walk's top); null when only its
  // identity is kept, and the moves open it again by its path.
  std::shared_ptr<platform::Folder> open;
  // Who each folder listed was, by the path its lines begin with ("" for the
  // folder itself, "sub/" below it): a move checks that the folder it reaches
  // is still the one listed, and a folder replaced, swapped for a link or
  // moved away fails its lines.
  std::unordered_map<std::string, platform::FolderIdentity> identities;
};

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_LISTED_FOLDER_H_
