// The PATH variable's folders, read once for both rooms of the POSIX
// platform: the file system asks whether a folder holds installed programs,
// the conversation looks for a dialog tool.
#ifndef ZULEKO_PLATFORM_POSIX_SEARCH_PATH_H_
#define ZULEKO_PLATFORM_POSIX_SEARCH_PATH_H_

#include <string>
#include <string_view>
#include <vector>

namespace zuleko::platform {

// The entries of a PATH-style list, split at every ":", in order; empty
// entries (which the shell reads as the current folder) are kept for the
// caller to judge.
std::vector<std::string> SearchPathFolders(std::string_view search_path);

// The PATH variable of this process, empty when it is not set. Read where a
// run starts and handed to both rooms, so that they see the same folders.
std::string ProcessSearchPath();

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_SEARCH_PATH_H_
