/*
 * Builds a FAT image in a temporary folder and mounts it by running the system's own tools. Each
 * step that fails sets the reason and returns null, and the destructor undoes the mount.
 */
#include "tests/end_to_end/fat_image.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace zuleko::testing {
namespace {

// Runs a command found on PATH, its output discarded; true on exit code 0.
bool RunQuietly(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execvp(argv[0], argv.data());
    // _exit leaves the parent's buffered output and exit handlers alone; 127 makes a command that
    // could not start count as failed.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::unique_ptr<MountedFatImage> MountedFatImage::TryMount(std::string& why_not) {
  if (geteuid() != 0) {
    why_not = "mounting a FAT image needs root";
    return nullptr;
  }
  std::unique_ptr<MountedFatImage> image(new MountedFatImage());
  const std::string file = image->folder_ / "fat.img";
  const std::string mount_point = image->folder_ / "mnt";
  image->folder_.Write("fat.img");
  // 8 << 20 is 8,388,608 bytes, or 8 MiB.
  if (truncate(file.c_str(), 8 << 20) != 0 || mkdir(mount_point.c_str(), 0755) != 0) {
    why_not = "cannot make the image file";
    return nullptr;
  }
  if (!RunQuietly({"mkfs.vfat", file})) {
    why_not = "mkfs.vfat (dosfstools) is missing or failed";
    return nullptr;
  }
  if (!RunQuietly({"mount", "-t", "vfat", "-o", "loop,utf8", file, mount_point})) {
    why_not = "this machine does not allow mounting a FAT image on a loop device";
    return nullptr;
  }
  // Set only once mounted, so that after an early return the destructor has nothing to unmount.
  image->mount_point_ = mount_point;
  return image;
}

MountedFatImage::~MountedFatImage() {
  // Must run before folder_ is destroyed, which happens after this body.
  if (!mount_point_.empty()) RunQuietly({"umount", mount_point_});
}

}  // namespace zuleko::testing
