// Moving a file to a new name without ever replacing what stands there, on
// every file system Linux mounts, whatever it offers for that.
#ifndef ZULEKO_PLATFORM_POSIX_FILES_NO_REPLACE_MOVE_H_
#define ZULEKO_PLATFORM_POSIX_FILES_NO_REPLACE_MOVE_H_

#include <sys/types.h>

#include <map>
#include <string>

namespace zuleko::platform {

class NoReplaceMover {
 public:
  // Gives the entry at `from` the name `to`, both UTF-8 paths relative to the
  // open folder `folder` (AT_FDCWD: the current folder; an absolute path
  // ignores it). True when it moved; false with errno telling why when it did
  // not (EEXIST when `to` is taken), and then nothing changed. Never replaces
  // an existing entry; the last method leaves one narrow window, described
  // where it is written.
  bool Move(int folder, const std::string& from, const std::string& to);

  // The ways to move without replacing, in order of preference. A file
  // system that refuses one is asked with the next, and remembered, so that
  // a run over thousands of files asks each of its file systems once.
  enum class Method { kRenameNoReplace, kLinkAndUnlink, kClaimAndRename };

 private:
  std::map<dev_t, Method> method_for_device_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_FILES_NO_REPLACE_MOVE_H_
