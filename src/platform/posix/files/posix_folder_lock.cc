// The advisory folder lock of the POSIX platform: flock on the folder itself,
// so that every path that names the folder (a final "/", "..", a link to it)
// meets the same lock, nothing is written into the folder, and the kernel
// gives the lock back when the holder ends, however it ends.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix/files/posix_file_system.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

class DescriptorLock : public FolderLock {
 public:
  // Holds the lock taken on `fd`; -1 guards nothing.
  explicit DescriptorLock(int fd) : fd_(fd) {}
  DescriptorLock(const DescriptorLock&) = delete;
  DescriptorLock& operator=(const DescriptorLock&) = delete;
  ~DescriptorLock() override {
    if (fd_ >= 0) close(fd_);  // the last descriptor of the lock releases it
  }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<FolderLock> PosixFileSystem::TryLockFolder(const std::string& folder) {
  const std::string native = folder.empty() ? "." : text::Cp1251ToUtf8(folder);
  // Closed on exec: a dialog tool started meanwhile must not hold the lock on.
  const int fd = open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::make_unique<DescriptorLock>(-1);
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return std::make_unique<DescriptorLock>(fd);
  const int error = errno;
  close(fd);
  if (error == EWOULDBLOCK) return nullptr;
  // No locks on this file system (ENOLCK, EOPNOTSUPP; NFS turns flock into a
  // byte-range lock, which a folder opened for reading cannot take: EBADF).
  // Refusing every run there would be worse than leaving them unguarded.
  return std::make_unique<DescriptorLock>(-1);
}

}  // namespace zuleko::platform
