// A small FAT file system, mounted from an image through a loop device, for
// the tests that need a file system that ignores letter case. Needs root, a
// loop device and mkfs.vfat; where any is missing it says why.
#ifndef ZULEKO_TESTS_END_TO_END_FAT_IMAGE_H_
#define ZULEKO_TESTS_END_TO_END_FAT_IMAGE_H_

#include <memory>
#include <string>

#include "tests/support/test_support.h"

namespace zuleko::testing {

class MountedFatImage {
 public:
  // The mounted image, or nothing with `why_not` telling the reason.
  static std::unique_ptr<MountedFatImage> TryMount(std::string& why_not);
  MountedFatImage(const MountedFatImage&) = delete;
  MountedFatImage& operator=(const MountedFatImage&) = delete;
  ~MountedFatImage();

  const std::string& mount_point() const { return mount_point_; }

 private:
  MountedFatImage() = default;
  TestFolder folder_;  // holds the image and the mount point
  std::string mount_point_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_END_TO_END_FAT_IMAGE_H_
