// Put in front of the C library of the program under test (LD_PRELOAD), this
// makes every file system look like a FUSE one or an SMB share that has
// neither a no-replace rename nor hard links: renameat2 with RENAME_NOREPLACE
// answers EINVAL, link and linkat answer EPERM. Every such answer is logged,
// one line per call, to the file named by ZULEKO_REFUSALS_LOG when it is set,
// so that a test can count how often the program asked. A second name for a
// named entry (link, or linkat without AT_SYMLINK_FOLLOW, as a move makes
// it) is logged as "link"; a name for an open file (linkat following
// /proc/self/fd, as a save makes it) as "linkat".
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Refuse(const char* call, int error) {
  if (const char* log = std::getenv("ZULEKO_REFUSALS_LOG")) {
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
      const std::size_t length = std::strlen(call);
      if (write(fd, call, length) == static_cast<ssize_t>(length)) (void)!write(fd, "\n", 1);
      close(fd);
    }
  }
  errno = error;
  return -1;
}

}  // namespace

extern "C" {

int renameat2(int old_folder, const char* old_path, int new_folder, const char* new_path,
              unsigned int flags) {
  if ((flags & RENAME_NOREPLACE) != 0) return Refuse("renameat2", EINVAL);
  using Renameat2 = int (*)(int, const char*, int, const char*, unsigned int);
  const auto real = reinterpret_cast<Renameat2>(dlsym(RTLD_NEXT, "renameat2"));
  return real(old_folder, old_path, new_folder, new_path, flags);
}

int link(const char*, const char*) { return Refuse("link", EPERM); }

int linkat(int, const char*, int, const char*, int flags) {
  return Refuse((flags & AT_SYMLINK_FOLLOW) != 0 ? "linkat" : "link", EPERM);
}

}  // extern "C"
