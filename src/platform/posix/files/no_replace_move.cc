#include "platform/posix/files/no_replace_move.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat

namespace zuleko::platform {
namespace {

using Method = NoReplaceMover::Method;

enum class Outcome { kMoved, kFailed, kRefusedByFileSystem };

Outcome Failed(int error) {
  errno = error;
  return Outcome::kFailed;
}

// Keeps errno across the clean-up after a failure.
class SavedErrno {
 public:
  SavedErrno() : error_(errno) {}
  ~SavedErrno() { errno = error_; }

 private:
  int error_;
};

// The best method: one atomic call, and the kernel itself refuses a taken
// name. Most local file systems know the flag; FUSE file systems, SMB shares
// and older kernels often answer that they do not.
Outcome RenameNoReplace(int folder, const std::string& from, const std::string& to) {
#if ZULEKO_HAVE_RENAMEAT2
  if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) {
    return Outcome::kMoved;
  }
  const bool refused = errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP;
  return refused ? Outcome::kRefusedByFileSystem : Outcome::kFailed;
#else
  // This system has no such call (the build's probe found none).
  (void)folder;
  (void)from;
  (void)to;
  return Outcome::kRefusedByFileSystem;
#endif
}

// Second best: a hard link fails on a taken name too, and the old name goes
// only once the new one holds the file. Between the two calls the file has
// both names, which a killed run leaves as a harmless extra name.
Outcome LinkAndUnlink(int folder, const std::string& from, const std::string& to) {
  if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0) {
    // No hard links on this file system (FAT through FUSE, SMB shares), or
    // none for this entry (the kernel's guard on links to other users'
    // files). Either way the claim below still never replaces.
    const bool refused =
        errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS || errno == EMLINK;
    return refused ? Outcome::kRefusedByFileSystem : Outcome::kFailed;
  }
  if (unlinkat(folder, from.c_str(), 0) == 0) return Outcome::kMoved;
  const SavedErrno error;
  unlinkat(folder, to.c_str(), 0);
  return Outcome::kFailed;
}

bool IsEmptyFileMadeAs(int folder, const std::string& path, const struct stat& claim) {
  struct stat now {};
  return fstatat(folder, path.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
         now.st_dev == claim.st_dev && now.st_ino == claim.st_ino && S_ISREG(now.st_mode) &&
         now.st_size == 0;
}

// For file systems with neither: the new name is claimed first by creating
// an empty file there, which fails on a taken name, and the file is then
// renamed over its own claim. A failed rename removes the claim.
//
// The window that remains: another process that deliberately replaces our
// claim with a file of its own between the check that the claim is still
// ours and the rename (or the removal after a failed rename) loses that file.
// Nothing that creates names without replacing, as this program does, can
// fall into it. A killed run may leave the empty claim behind; it holds no
// content and blocks only its own name.
Outcome ClaimAndRename(int folder, const std::string& from, const std::string& to) {
  const int fd =
      openat(folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return Outcome::kFailed;
  struct stat claim {};
  const bool known = fstat(fd, &claim) == 0;
  // Closed before the rename: some servers refuse to rename over an open file.
  close(fd);
  if (!known || !IsEmptyFileMadeAs(folder, to, claim)) return Failed(EEXIST);
  if (renameat(folder, from.c_str(), folder, to.c_str()) == 0) return Outcome::kMoved;
  const SavedErrno error;
  if (IsEmptyFileMadeAs(folder, to, claim)) unlinkat(folder, to.c_str(), 0);
  return Outcome::kFailed;
}

bool IsEmptyFolderMadeAs(int folder, const std::string& path, const struct stat& claim) {
  struct stat now {};
  return fstatat(folder, path.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
         now.st_dev == claim.st_dev && now.st_ino == claim.st_ino && S_ISDIR(now.st_mode);
}

// A folder on a file system that refuses the atomic call: its new name is
// claimed with an empty folder, which fails on a taken name, and the folder
// is renamed over its claim (a rename may replace an empty folder, never
// anything else). A failed rename removes the claim, which removing a folder
// does only while it is empty. A killed run may leave the empty claim.
Outcome ClaimFolderAndRename(int folder, const std::string& from, const std::string& to) {
  if (mkdirat(folder, to.c_str(), 0700) != 0) return Outcome::kFailed;
  struct stat claim {};
  if (fstatat(folder, to.c_str(), &claim, AT_SYMLINK_NOFOLLOW) != 0) return Failed(EEXIST);
  if (renameat(folder, from.c_str(), folder, to.c_str()) == 0) return Outcome::kMoved;
  const SavedErrno error;
  if (IsEmptyFolderMadeAs(folder, to, claim)) unlinkat(folder, to.c_str(), AT_REMOVEDIR);
  return Outcome::kFailed;
}

Method Next(Method method) {
  return method == Method::kRenameNoReplace ? Method::kLinkAndUnlink : Method::kClaimAndRename;
}

Outcome Try(Method method, int folder, const std::string& from, const std::string& to) {
  switch (method) {
    case Method::kRenameNoReplace:
      return RenameNoReplace(folder, from, to);
    case Method::kLinkAndUnlink:
      return LinkAndUnlink(folder, from, to);
    case Method::kClaimAndRename:
      return ClaimAndRename(folder, from, to);
  }
  return Failed(EINVAL);
}

}  // namespace

bool NoReplaceMover::Move(int folder, const std::string& from, const std::string& to) {
  // Until a file system refuses the best method, no file is asked for its
  // device: the common case costs one call a move.
  const bool tried_best = method_for_device_.empty();
  if (tried_best) {
    const Outcome outcome = RenameNoReplace(folder, from, to);
    if (outcome != Outcome::kRefusedByFileSystem) return outcome == Outcome::kMoved;
  }
  struct stat source {};
  if (fstatat(folder, from.c_str(), &source, AT_SYMLINK_NOFOLLOW) != 0) return false;
  // A folder moves by the atomic call or over an empty folder claiming its
  // name (a hard link does not fit it), and does not judge what its file
  // system offers files.
  if (S_ISDIR(source.st_mode)) {
    if (!tried_best) {
      const Outcome outcome = RenameNoReplace(folder, from, to);
      if (outcome != Outcome::kRefusedByFileSystem) return outcome == Outcome::kMoved;
    }
    return ClaimFolderAndRename(folder, from, to) == Outcome::kMoved;
  }
  Method& method =
      method_for_device_.try_emplace(source.st_dev, Method::kRenameNoReplace).first->second;
  if (tried_best) method = Next(method);  // refused just now
  for (;;) {
    const Outcome outcome = Try(method, folder, from, to);
    if (outcome != Outcome::kRefusedByFileSystem) return outcome == Outcome::kMoved;
    if (method == Method::kClaimAndRename) return false;
    method = Next(method);
  }
}

}  // namespace zuleko::platform
