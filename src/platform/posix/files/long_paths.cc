/*
 * Opens folders by path, first with a single open and, only when that fails with ENAMETOOLONG, by
 * walking down one openat at a time. The caller owns a returned descriptor other than AT_FDCWD.
 */
#include "platform/posix/files/long_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zuleko::platform {
namespace {

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Opens `path` by descending its pieces from the root or the current folder.
int Descend(const std::string& path) {
  int fd = open(!path.empty() && path[0] == '/' ? "/" : ".", kFolderFlags);
  std::size_t begin = 0;
  while (fd >= 0 && begin < path.size()) {
    std::size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    // Skips the empty pieces made by leading, doubled or trailing slashes: "/a//b" opens "/", then
    // "a", then "b".
    if (end > begin) {
      const int below = openat(fd, path.substr(begin, end - begin).c_str(), kFolderFlags);
      // close may overwrite errno, and the caller needs the reason openat failed.
      const int error = errno;
      close(fd);
      errno = error;
      fd = below;
    }
    begin = end + 1;
  }
  return fd;
}

}  // namespace

int OpenFolderPath(const std::string& path) {
  const int fd = open(path.empty() ? "." : path.c_str(), kFolderFlags);
  if (fd >= 0 || errno != ENAMETOOLONG) return fd;
  return Descend(path);
}

int OpenHoldingFolder(const std::string& path, std::string& name) {
  std::string trimmed = path;
  const std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) {
    name = trimmed;
    return AT_FDCWD;
  }
  name = trimmed.substr(slash + 1);
  if (name.empty()) {
    errno = EINVAL;
    return -1;
  }
  // For "/etc" the slash is at 0 and is kept, so the holding folder is "/" and not an empty path,
  // which would mean the current folder.
  trimmed.resize(slash == 0 ? 1 : slash);
  return OpenFolderPath(trimmed);
}

}  // namespace zuleko::platform
