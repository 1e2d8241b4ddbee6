// The promises of the platform seam, checked against the in-memory fake and
// the real POSIX platform alike, so that the fake cannot drift from the
// system the program really runs on.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/posix/posix_platform.h"
#include "tests/support/fake_platform.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::Cp;

// One platform and a folder on it to play in.
class World {
 public:
  // The fixture owns its world through a World pointer, so deleting it has to reach the derived
  // class.
  virtual ~World() = default;
  virtual Platform& platform() = 0;
  virtual std::string Path(const std::string& name) const = 0;  // CP1251
  virtual void MakeFile(const std::string& name, const std::string& content) = 0;
  virtual void MakeFolder(const std::string& name) = 0;
};

// Names sit below C:\Play\, so Path("sub") gives C:\Play\sub and Path("") gives the play folder
// with its closing separator. Files and folders are put straight into the fake under these full
// paths.
class FakeWorld : public World {
 public:
  Platform& platform() override { return fake_; }
  std::string Path(const std::string& name) const override { return "C:\\Play\\" + name; }
  void MakeFile(const std::string& name, const std::string& content) override {
    fake_.AddFile(Path(name), content);
  }
  void MakeFolder(const std::string& name) override { fake_.AddFolder(Path(name)); }

 private:
  testing::FakePlatform fake_;
};

// Names come in as CP1251, as the platform takes them, while the TestFolder works in UTF-8. Each
// name is therefore converted on its way to the disk, and the folder's own path is converted the
// other way in Path.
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
    // A folder comes into being by writing a file into it. The dot in .keep matters: SetUp makes
    // the play folder this way too, and a name without it would turn up in the listings that the
    // tests compare.
    folder_.Write(text::Cp1251ToUtf8(name) + "/.keep");
  }

 private:
  testing::TestFolder folder_;
  std::istringstream in_;
  std::ostringstream out_;
  // Declared last, so that the streams handed to its constructor are built before it and destroyed
  // after it.
  PosixPlatform platform_;
};

enum class Kind { kFake, kPosix };

void PrintTo(Kind kind, std::ostream* os) { *os << (kind == Kind::kFake ? "fake" : "posix"); }

std::unique_ptr<World> MakeWorld(Kind kind) {
  if (kind == Kind::kFake) return std::make_unique<FakeWorld>();
  return std::make_unique<PosixWorld>();
}

class PlatformContract : public ::testing::TestWithParam<Kind> {
 protected:
  // Each test gets a world of its own, so it does not meet what another test made. The empty name
  // stands for the play folder itself, which is made before a test adds anything.
  void SetUp() override {
    world_ = MakeWorld(GetParam());
    world_->MakeFolder("");
  }
  Platform& platform() { return world_->platform(); }
  std::string Path(const std::string& name) const { return world_->Path(name); }
  std::unique_ptr<World> world_;
};

TEST_P(PlatformContract, TellsFilesFromFolders) {
  world_->MakeFile("a.mp3", "");
  world_->MakeFolder("sub");
  EXPECT_TRUE(platform().FileExists(Path("a.mp3")));
  EXPECT_FALSE(platform().FolderExists(Path("a.mp3")));
  EXPECT_TRUE(platform().FolderExists(Path("sub")));
  EXPECT_FALSE(platform().FileExists(Path("sub")));
  EXPECT_FALSE(platform().FileExists(Path("missing")));
  EXPECT_FALSE(platform().FileExists(""));
  EXPECT_FALSE(platform().FolderExists(""));
}

TEST_P(PlatformContract, ListsPlainFilesByName) {
  world_->MakeFile("b.mp3", "");
  world_->MakeFile(Cp("Ж.mp3"), "");
  world_->MakeFolder("sub");
  std::vector<std::string> names = platform().ListPlainFiles(Path(""));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"b.mp3", Cp("Ж.mp3")}));
}

TEST_P(PlatformContract, RenamesWithoutEverReplacing) {
  world_->MakeFile("a", "A");
  world_->MakeFile("b", "B");
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path("b")), RenameResult::kTargetExists);
  EXPECT_EQ(platform().ReadWholeFile(Path("b")), "B");
  // The target is the Cyrillic letter, not the Latin one, so the file moves to a new name and the
  // later rename from a finds no source.
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path(Cp("а"))), RenameResult::kRenamed);
  EXPECT_EQ(platform().ReadWholeFile(Path(Cp("а"))), "A");
  EXPECT_FALSE(platform().FileExists(Path("a")));
  EXPECT_EQ(platform().RenameNoReplace(Path("a"), Path("c")), RenameResult::kSourceMissing);
  // In the fake this target is C:\Play\missing\c. The source b is there but the folder missing is
  // not, so the result is kFailed and b must remain.
  EXPECT_EQ(platform().RenameNoReplace(Path("b"),
                                       Path("missing") + platform().Syntax().Separator() + "c"),
            RenameResult::kFailed);
  EXPECT_TRUE(platform().FileExists(Path("b")));
}

TEST_P(PlatformContract, MakesLetterCaseOnlyRenames) {
  world_->MakeFile("vesna.mp3", "v");
  EXPECT_EQ(platform().RenameNoReplace(Path("vesna.mp3"), Path("Vesna.mp3")),
            RenameResult::kRenamed);
  // Only a listing shows which spelling is stored when a file system ignores case.
  EXPECT_EQ(platform().ListPlainFiles(Path("")), std::vector<std::string>{"Vesna.mp3"});
}

TEST_P(PlatformContract, WritesAndReadsWholeFilesByteForByte) {
  std::string bytes;
  for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
  platform().WriteWholeFile(Path("f"), bytes);
  EXPECT_EQ(platform().ReadWholeFile(Path("f")), bytes);
  platform().WriteWholeFile(Path("f"), "short");
  EXPECT_EQ(platform().ReadWholeFile(Path("f")), "short");
  platform().WriteWholeFile(Path("f"), "");
  EXPECT_EQ(platform().ReadWholeFile(Path("f")), "");
}

TEST_P(PlatformContract, FileErrorsAreRaised) {
  world_->MakeFolder("sub");
  EXPECT_THROW(platform().ReadWholeFile(Path("missing")), FileError);
  EXPECT_THROW(platform().ReadWholeFile(Path("sub")), FileError);
  EXPECT_THROW(platform().WriteWholeFile(Path("sub"), "x"), FileError);
  EXPECT_THROW(platform().WriteWholeFile(Path("none") + platform().Syntax().Separator() + "f", "x"),
               FileError);
}

TEST_P(PlatformContract, HasTheHelpTexts) {
  // Two texts are held to an exact size in bytes, the third only to being there. An id without a
  // text gives an empty string and no error.
  EXPECT_EQ(platform().LoadHelpText(65287).size(), 416u);
  EXPECT_EQ(platform().LoadHelpText(65288).size(), 701u);
  EXPECT_FALSE(platform().LoadHelpText(65289).empty());
  EXPECT_EQ(platform().LoadHelpText(1), "");
}

// Runs every test above once per kind. The lambda names the runs Fake and Posix, where GoogleTest
// would otherwise number them 0 and 1; such names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Platforms, PlatformContract, ::testing::Values(Kind::kFake, Kind::kPosix),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                           return param.param == Kind::kFake ? "Fake" : "Posix";
                         });

}  // namespace
}  // namespace zuleko::platform
