// The platform contract's worlds in the unit tests: the in-memory fake and
// the real POSIX platform on a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/posix/posix_platform.h"
#include "tests/platform/platform_contract.h"
#include "tests/support/fake_platform.h"
#include "tests/support/test_support.h"

namespace zuleko::platform::contract {
namespace {

class FakeWorld : public World {
 public:
  Platform& platform() override { return fake_; }
  std::string Path(const std::string& name) const override { return "C:\\Play\\" + name; }
  void MakeFile(const std::string& name, const std::string& content) override {
    fake_.AddFile(Path(name), content);
  }
  void MakeFolder(const std::string& name) override { fake_.AddFolder(Path(name)); }
  std::string MakeHiddenFile(const std::string& name) override {
    fake_.AddFile(Path(name), "", testing::kHidden);
    return name;
  }
  void MakeReadOnlyFile(const std::string& name, const std::string& content) override {
    fake_.AddFile(Path(name), content, testing::kReadOnly);
  }
  void EnterPlayFolder() override { fake_.SetCurrentFolder("C:\\Play"); }
  // The fake holds whatever bytes it is given.
  bool NamesMayHoldLineBreaks() override { return true; }

 private:
  testing::FakePlatform fake_;
};

class PosixWorld : public World {
 public:
  PosixWorld() : platform_(in_, out_, out_) {}
  Platform& platform() override { return platform_; }
  std::string Path(const std::string& name) const override {
    return *text::Utf8ToCp1251(folder_.path()) + "/" + name;
  }
  void MakeFile(const std::string& name, const std::string& content) override {
    folder_.Write(text::Cp1251ToUtf8(name), content);
  }
  void MakeFolder(const std::string& name) override {
    folder_.Write(text::Cp1251ToUtf8(name) + "/.keep");
  }
  std::string MakeHiddenFile(const std::string& name) override {
    MakeFile("." + name, "");
    return "." + name;
  }
  void MakeReadOnlyFile(const std::string& name, const std::string& content) override {
    MakeFile(name, content);
    chmod((folder_ / text::Cp1251ToUtf8(name)).c_str(), 0444);
  }
  void EnterPlayFolder() override {
    if (!entered_from_) entered_from_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
  }
  // A POSIX name may hold any byte but "/" and NUL.
  bool NamesMayHoldLineBreaks() override { return true; }
  ~PosixWorld() override {
    if (entered_from_) std::filesystem::current_path(*entered_from_);
  }

 private:
  std::optional<std::filesystem::path> entered_from_;
  testing::TestFolder folder_;
  std::istringstream in_;
  std::ostringstream out_;
  PosixPlatform platform_;
};

INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformContract,
    ::testing::Values(WorldKind{"Fake", [] { return std::unique_ptr<World>(new FakeWorld); }},
                      WorldKind{"Posix", [] { return std::unique_ptr<World>(new PosixWorld); }}),
    WorldName);

TEST(FakePlatformLocks, AFolderLockedByAnotherRunIsRefusedWhateverItsSpelling) {
  testing::FakePlatform fake;
  fake.AddFolder("C:\\Music");
  fake.LockFolderByAnotherRun("c:\\music\\");
  EXPECT_EQ(fake.TryLockFolder("C:\\Music"), nullptr);
  EXPECT_EQ(fake.TryLockFolder("C:/MUSIC"), nullptr);
  EXPECT_NE(fake.TryLockFolder("C:\\Work"), nullptr);
}

}  // namespace
}  // namespace zuleko::platform::contract
