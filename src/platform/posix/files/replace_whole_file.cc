#include "platform/posix/files/replace_whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/file_system.h"
#include "platform/temporary_names.h"

namespace zuleko::platform {
namespace {

std::string Reason(int error) { return std::strerror(error); }

std::string FolderOf(const std::string& native_path) {
  const std::size_t slash = native_path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native_path.substr(0, slash);
}

std::string TemporaryName(const std::string& folder, int attempt) {
  return folder + "/" +
         SaveTemporaryName<std::string>(static_cast<unsigned long>(getpid()), attempt);
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The reason an existing entry may not be replaced, if it may not.
std::optional<int> RefusalFor(const struct stat& existing) {
  if (S_ISDIR(existing.st_mode)) return EISDIR;
  if (S_ISLNK(existing.st_mode)) return std::nullopt;  // the link goes, its target stays
  if (!S_ISREG(existing.st_mode)) return EINVAL;
  if ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  return std::nullopt;
}

// The path through which /proc names the open file `fd`.
std::string OwnDescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when `path` leads to the very file open as `fd`. An unnamed file can
// only be given a name through /proc, which some containers and chroots lack
// or fill with something else; the check keeps a wrong file from ever being
// put in place.
bool LeadsTo(const std::string& path, int fd, int stat_flags) {
  struct stat by_path {};
  struct stat by_fd {};
  return fstatat(AT_FDCWD, path.c_str(), &by_path, stat_flags) == 0 && fstat(fd, &by_fd) == 0 &&
         SameFile(by_path, by_fd);
}

// A file without a name in `folder`, or -1 with errno; EOPNOTSUPP where this
// system or file system has no such files, which a named one then replaces.
int OpenUnnamed(const std::string& folder) {
#if ZULEKO_HAVE_O_TMPFILE
  return open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
#else
  (void)folder;
  errno = EOPNOTSUPP;
  return -1;
#endif
}

// The new file while it is written. Unnamed where the file system allows it
// and the file can be named later, so that a process killed while writing
// leaves nothing behind; otherwise under a hidden temporary name, removed
// again unless it was put in place.
class PendingFile {
 public:
  enum Kind { kUnnamedWherePossible, kNamed };

  // Throws FileError(FileOperation::kCreate) when no file can be started in `folder`.
  PendingFile(const std::string& folder, const std::string& path, Kind kind) : folder_(folder) {
    if (kind == kUnnamedWherePossible) {
      fd_ = OpenUnnamed(folder);
      if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        throw FileError(FileOperation::kCreate, path, Reason(errno));
      }
      if (fd_ >= 0 && !LeadsTo(OwnDescriptorPath(fd_), fd_, 0)) {
        close(std::exchange(fd_, -1));  // no /proc: it could never be named
      }
    }
    for (int attempt = 0; fd_ < 0 && attempt < kSaveAttempts; ++attempt) {
      name_ = TemporaryName(folder, attempt);
      fd_ = open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) {
      const int error = errno;
      name_.clear();
      throw FileError(FileOperation::kCreate, path, Reason(error));
    }
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() {
    if (fd_ >= 0) close(fd_);
    if (!name_.empty()) unlink(name_.c_str());
  }

  int fd() const { return fd_; }

  // Gives an unnamed file a temporary name beside the target. Its content
  // must be on disk already: from here on a killed process leaves it behind.
  bool Name() {
    if (!name_.empty()) return true;
    const std::string self = OwnDescriptorPath(fd_);
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
      std::string candidate = TemporaryName(folder_, attempt);
      if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        if (!LeadsTo(candidate, fd_, AT_SYMLINK_NOFOLLOW)) {
          unlink(candidate.c_str());  // /proc changed under us: not our file
          errno = ENOENT;
          return false;
        }
        name_ = std::move(candidate);
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  // Closes the file and reports the outcome, which for a written file matters.
  bool Close() { return close(std::exchange(fd_, -1)) == 0; }

  // Puts the named, closed file in place of whatever stands at `target`.
  bool Replace(const std::string& target) {
    if (std::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  std::string folder_;
  std::string name_;  // empty while unnamed, and once put in place
  int fd_ = -1;
};

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

void ReplaceWholeFile(const std::string& native_path, const std::string& path,
                      const std::string& bytes) {
  struct stat existing {};
  const bool exists = lstat(native_path.c_str(), &existing) == 0;
  if (exists) {
    if (const std::optional<int> refusal = RefusalFor(existing)) {
      throw FileError(FileOperation::kCreate, path, Reason(*refusal));
    }
  }
  const std::string folder = FolderOf(native_path);
  const auto fail = [&](FileOperation operation) {
    throw FileError(operation, path, Reason(errno));
  };
  const auto fill = [&](const PendingFile& file) {
    if (!WriteAll(file.fd(), bytes)) fail(FileOperation::kWrite);
    // The new content replaces the old one; who may read and write it does not change.
    if (exists && S_ISREG(existing.st_mode)) fchmod(file.fd(), existing.st_mode & 0777);
    if (fsync(file.fd()) != 0) fail(FileOperation::kWrite);
  };
  std::optional<PendingFile> file;
  file.emplace(folder, path, PendingFile::kUnnamedWherePossible);
  fill(*file);
  if (!file->Name()) {
    // A file system that makes unnamed files but cannot link them anywhere
    // gets the content once more, under a name from the start.
    file.emplace(folder, path, PendingFile::kNamed);
    fill(*file);
  }
  if (!file->Close()) fail(FileOperation::kWrite);
  if (!file->Replace(native_path)) fail(FileOperation::kCreate);
  SyncFolder(folder);
}

}  // namespace zuleko::platform
