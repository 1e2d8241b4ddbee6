/*
 * Starts the helper file system as a child process over two fresh folders, waits for its mount to
 * appear, and takes both down when the object goes. TryMount answers each obstacle with a null
 * pointer and a reason in why_not. From the fork on, server_ decides what the destructor has to
 * do: a positive pid is a child still to be ended and reaped, anything else means there is none.
 */
#include "tests/reliability/refusing_fuse_mount.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zuleko::testing {
namespace {

constexpr long kFuseMagic = 0x65735546;

// Before the mount is up, statfs answers for the file system that holds the empty folder, so the
// type changes only once the server has taken over.
bool IsFuse(const std::string& folder) {
  struct statfs info {};
  return statfs(folder.c_str(), &info) == 0 && info.f_type == kFuseMagic;
}

}  // namespace

std::unique_ptr<RefusingFuseMount> RefusingFuseMount::TryMount(std::string& why_not) {
  const std::string server = ZULEKO_REFUSING_FUSE;
  if (server.empty()) {
    why_not = "the FUSE file system was not built (libfuse3-dev missing)";
    return nullptr;
  }
  if (access("/dev/fuse", R_OK | W_OK) != 0) {
    why_not = "no /dev/fuse here";
    return nullptr;
  }
  std::unique_ptr<RefusingFuseMount> mount(new RefusingFuseMount());
  mount->backing_ = mount->folder_ / "backing";
  mount->mount_point_ = mount->folder_ / "mnt";
  if (mkdir(mount->backing_.c_str(), 0755) != 0 || mkdir(mount->mount_point_.c_str(), 0755) != 0) {
    why_not = "cannot make the folders";
    return nullptr;
  }
  mount->server_ = fork();
  if (mount->server_ < 0) {
    why_not = "fork failed";
    return nullptr;
  }
  if (mount->server_ == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execl(server.c_str(), server.c_str(), mount->backing_.c_str(), mount->mount_point_.c_str(),
          nullptr);
    _exit(127);
  }
  // Mounted within five seconds, or not at all.
  for (int wait = 0; wait < 500; ++wait) {
    if (IsFuse(mount->mount_point_)) return mount;
    if (waitpid(mount->server_, nullptr, WNOHANG) == mount->server_) {
      // The child has been reaped and its pid may be reused, so the destructor must not signal it.
      mount->server_ = -1;
      why_not = "this machine does not allow mounting a FUSE file system";
      return nullptr;
    }
    usleep(10'000);
  }
  why_not = "the FUSE file system did not come up";
  // Dropping `mount` here runs the destructor, which ends the child that is still running.
  return nullptr;
}

RefusingFuseMount::~RefusingFuseMount() {
  if (server_ <= 0) return;
  // Unmounting ends the server; a lazy unmount cannot hang on a busy one.
  if (umount2(mount_point_.c_str(), MNT_DETACH) != 0) kill(server_, SIGTERM);
  // About two seconds (200 times 10 ms) to end by itself, then SIGKILL; the last waitpid blocks so
  // that no zombie stays.
  for (int wait = 0; wait < 200; ++wait) {
    if (waitpid(server_, nullptr, WNOHANG) == server_) return;
    usleep(10'000);
  }
  kill(server_, SIGKILL);
  waitpid(server_, nullptr, 0);
}

}  // namespace zuleko::testing
