// Reaching folders by paths of any length: the system takes a path of at
// most PATH_MAX bytes at once, but a folder deeper than that is still reached
// piece by piece, each opened relative to the one before it.
#ifndef ZULEKO_PLATFORM_POSIX_FILES_LONG_PATHS_H_
#define ZULEKO_PLATFORM_POSIX_FILES_LONG_PATHS_H_

#include <string>

namespace zuleko::platform {

// Opens the folder at the UTF-8 `path` for reading, as open(2) with
// O_DIRECTORY would, links on the way followed; a path too long for one call
// is descended a piece at a time. The descriptor, or -1 with errno set.
int OpenFolderPath(const std::string& path);

// Opens the folder that holds the last piece of `path` and sets `name` to
// that piece, so that the entry is reached by name relative to it (fstatat,
// openat) however long the path. The descriptor (AT_FDCWD for a bare name),
// or -1 with errno set; a path ending in "/" or naming the root has no last
// piece (EINVAL).
int OpenHoldingFolder(const std::string& path, std::string& name);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_FILES_LONG_PATHS_H_
