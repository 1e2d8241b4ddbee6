// The tests' own FUSE file system (refusing_fuse.cc) mounted over a backing
// folder, for the tests that need a real file system without hard links or a
// rename that cannot replace. Needs the helper to be built (libfuse3), FUSE
// in the kernel and the right to mount; where any is missing it says why.
#ifndef ZULEKO_TESTS_RELIABILITY_REFUSING_FUSE_MOUNT_H_
#define ZULEKO_TESTS_RELIABILITY_REFUSING_FUSE_MOUNT_H_

#include <sys/types.h>

#include <memory>
#include <string>

#include "tests/support/test_support.h"

namespace zuleko::testing {

class RefusingFuseMount {
 public:
  // The mounted file system, or nothing with `why_not` telling the reason.
  static std::unique_ptr<RefusingFuseMount> TryMount(std::string& why_not);
  RefusingFuseMount(const RefusingFuseMount&) = delete;
  RefusingFuseMount& operator=(const RefusingFuseMount&) = delete;
  // Unmounts and ends the file system's process.
  ~RefusingFuseMount();

  // The mounted folder, and the same files seen past the file system.
  const std::string& mount_point() const { return mount_point_; }
  const std::string& backing() const { return backing_; }

 private:
  RefusingFuseMount() = default;
  TestFolder folder_;  // holds the backing folder and the mount point
  std::string backing_;
  std::string mount_point_;
  pid_t server_ = -1;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_RELIABILITY_REFUSING_FUSE_MOUNT_H_
