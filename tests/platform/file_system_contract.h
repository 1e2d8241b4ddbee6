// The promises of the file-system seam as one suite of tests, run against
// every file system there is: the in-memory fake and the POSIX one in the
// unit tests, the Win32 one under Wine. The suite is written once
// (file_system_contract_suite.cc); each program of tests brings its worlds and
// instantiates the suite over them, so that the fake cannot drift from the
// systems the program really runs on.
#ifndef ZULEKO_TESTS_PLATFORM_FILE_SYSTEM_CONTRACT_H_
#define ZULEKO_TESTS_PLATFORM_FILE_SYSTEM_CONTRACT_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/platform/world_kind.h"
#include "tests/support/test_support.h"

namespace zuleko::platform::contract {

// One file system and a fresh folder on it to play in, gone with the world.
class World {
 public:
  virtual ~World() = default;
  virtual FileSystem& files() = 0;
  // The path of `name` in the play folder (CP1251); "" gives the play folder
  // with a final separator.
  virtual std::string Path(const std::string& name) const = 0;
  virtual void MakeFile(const std::string& name, const std::string& content) = 0;
  // Makes a folder in the play folder; "" stands for the play folder itself,
  // which may exist already.
  virtual void MakeFolder(const std::string& name) = 0;
  // A file the platform counts as hidden; returns the name it stands under.
  virtual std::string MakeHiddenFile(const std::string& name) = 0;
  // A folder the platform counts as hidden; returns the name it stands under.
  virtual std::string MakeHiddenFolder(const std::string& name) = 0;
  // A link named `name` to the folder `target` of the play folder (a
  // symbolic link, a junction); false where the world cannot make one.
  virtual bool MakeFolderLink(const std::string& name, const std::string& target) = 0;
  // A file nobody may write.
  virtual void MakeReadOnlyFile(const std::string& name, const std::string& content) = 0;
  // Makes the play folder the current one for the rest of the test.
  virtual void EnterPlayFolder() = 0;

  // What the file system under the world can hold, for the promises about
  // names that only some systems let anyone make. A name holding CR or LF:
  // POSIX names may, Windows refuses it.
  virtual bool NamesMayHoldLineBreaks() = 0;
};

using WorldKind = platform::WorldKind<World>;
using platform::WorldName;

class FileSystemContract : public ::testing::TestWithParam<WorldKind> {
 protected:
  void SetUp() override {
    world_ = GetParam().make();
    world_->MakeFolder("");
  }
  FileSystem& files() { return world_->files(); }
  // The plain files of `folder` through a folder opened for it; none when it
  // cannot be opened.
  std::vector<std::string> Listed(const std::string& folder) {
    const std::unique_ptr<Folder> open = files().OpenFolder(folder);
    return open ? testing::Strings(open->ListPlainFiles()) : std::vector<std::string>();
  }
  std::string Path(const std::string& name) const { return world_->Path(name); }
  std::unique_ptr<World> world_;
};

}  // namespace zuleko::platform::contract

#endif  // ZULEKO_TESTS_PLATFORM_FILE_SYSTEM_CONTRACT_H_
