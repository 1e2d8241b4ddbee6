// A tiny file system of its own for one test: a tmpfs mounted on a fresh
// folder and unmounted when the object goes. Mounting needs root and a system
// that allows it; where it is refused, the test skips with the reason.
#ifndef ZULEKO_TESTS_RELIABILITY_SMALL_DISK_H_
#define ZULEKO_TESTS_RELIABILITY_SMALL_DISK_H_

#include <cstddef>
#include <string>

#include "tests/support/test_support.h"

namespace zuleko::testing {

class SmallDisk {
 public:
  // `options` as for mount(8), such as "size=64k".
  explicit SmallDisk(const std::string& options);
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool mounted() const { return refusal_.empty(); }
  // Why the mount failed; empty when it worked.
  const std::string& refusal() const { return refusal_; }
  // The mounted folder, UTF-8.
  const TestFolder& folder() const { return folder_; }
  // Bytes a file may still take.
  std::size_t FreeBytes() const;
  // Fills the disk with one file until only `left` bytes remain free.
  void FillLeaving(std::size_t left) const;
  // Mounts the disk again, read-only, with what it holds.
  void MakeReadOnly() const;

 private:
  TestFolder folder_;
  std::string refusal_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_RELIABILITY_SMALL_DISK_H_
