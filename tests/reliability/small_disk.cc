/*
 * Mounts a tmpfs over a test folder and lets a test fill it up or turn it read-only. A refused
 * mount does not throw: it leaves its reason in refusal_, which also serves as the mounted flag,
 * so callers check that before using the disk. Later failures throw.
 */
#include "tests/reliability/small_disk.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zuleko::testing {

SmallDisk::SmallDisk(const std::string& options) {
  if (mount("zuleko-test", folder_.path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
    refusal_ = std::string("mounting a tmpfs was refused: ") + std::strerror(errno);
  }
}

SmallDisk::~SmallDisk() {
  if (mounted()) umount2(folder_.path().c_str(), MNT_DETACH);
}

std::size_t SmallDisk::FreeBytes() const {
  struct statvfs info {};
  if (statvfs(folder_.path().c_str(), &info) != 0) throw std::runtime_error("statvfs failed");
  return static_cast<std::size_t>(info.f_bavail) * info.f_bsize;
}

void SmallDisk::FillLeaving(std::size_t left) const {
  const std::size_t free = FreeBytes();
  // Both are unsigned, so without this check the subtraction below would wrap to a huge length.
  if (free < left) throw std::runtime_error("the disk is fuller than asked");
  folder_.Write(".filler", std::string(free - left, 'f'));
}

void SmallDisk::MakeReadOnly() const {
  if (mount(nullptr, folder_.path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    throw std::runtime_error(std::string("remounting read-only failed: ") + std::strerror(errno));
  }
}

}  // namespace zuleko::testing
