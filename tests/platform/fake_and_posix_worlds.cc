// The contracts' worlds in the unit tests: the in-memory fakes, the real
// POSIX file system on a temporary folder, and the POSIX conversation on a
// terminal made of string streams.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/posix/conversation/posix_conversation.h"
#include "platform/posix/files/posix_file_system.h"
#include "tests/platform/conversation_contract.h"
#include "tests/platform/file_system_contract.h"
#include "tests/support/fake_conversation.h"
#include "tests/support/fake_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::platform::contract {
namespace {

// Supplies the concrete worlds over which the shared contract suites are instantiated, once for
// file systems and once for conversations. A suite makes a world through its WorldKind factory,
// arranges files or answers through the world's helpers, and then acts on the object under test
// that files() or conversation() returns. The fakes keep their state in memory, while the POSIX
// worlds convert between the UTF-8 of the disk or terminal and the CP1251 the worlds exchange with
// the tests.
class FakeWorld : public World {
 public:
  FileSystem& files() override { return fake_; }
  std::string Path(const std::string& name) const override { return "C:\\Play\\" + name; }
  void MakeFile(const std::string& name, const std::string& content) override {
    fake_.AddFile(Path(name), content);
  }
  void MakeFolder(const std::string& name) override { fake_.AddFolder(Path(name)); }
  std::string MakeHiddenFile(const std::string& name) override {
    fake_.AddFile(Path(name), "", testing::kHidden);
    return name;
  }
  // A folder is added without attributes and marked hidden afterwards; the name stays the same,
  // unlike on POSIX, where hiding changes it.
  std::string MakeHiddenFolder(const std::string& name) override {
    fake_.AddFolder(Path(name));
    fake_.SetAttributes(Path(name), testing::kHidden);
    return name;
  }
  // The fake has no links.
  bool MakeFolderLink(const std::string&, const std::string&) override { return false; }
  void MakeReadOnlyFile(const std::string& name, const std::string& content) override {
    fake_.AddFile(Path(name), content, testing::kReadOnly);
  }
  void EnterPlayFolder() override { fake_.SetCurrentFolder("C:\\Play"); }
  // The fake holds whatever bytes it is given.
  bool NamesMayHoldLineBreaks() override { return true; }

 private:
  testing::FakeFileSystem fake_;
};

// Makes real files in a temporary folder of its own. The helpers take CP1251 names and turn them
// into UTF-8 before touching the disk, while Path() goes the other way and gives CP1251 for the
// file system under test. Mixing the two up would go unnoticed with Latin names and break only the
// Cyrillic ones.
class PosixWorld : public World {
 public:
  FileSystem& files() override { return files_; }
  std::string Path(const std::string& name) const override {
    return *text::Utf8ToCp1251(folder_.path()) + "/" + name;
  }
  void MakeFile(const std::string& name, const std::string& content) override {
    folder_.Write(text::Cp1251ToUtf8(name), content);
  }
  // Empty, as a folder just made is.
  void MakeFolder(const std::string& name) override {
    // create_directories accepts a folder that exists already, which the suite's first call with
    // "" relies on, and it makes missing parents of a nested name.
    std::filesystem::create_directories(folder_ / text::Cp1251ToUtf8(name));
  }
  std::string MakeHiddenFile(const std::string& name) override {
    // POSIX has no hidden attribute; a leading dot is the convention. Callers must use the
    // returned name, ".h.mp3" for "h.mp3".
    MakeFile("." + name, "");
    return "." + name;
  }
  std::string MakeHiddenFolder(const std::string& name) override {
    MakeFolder("." + name);
    return "." + name;
  }
  bool MakeFolderLink(const std::string& name, const std::string& target) override {
    // The target is stored as given and resolved from the folder that holds the link, so a plain
    // "b" means the neighbour in the play folder, whatever the current folder is.
    return symlink(text::Cp1251ToUtf8(target).c_str(),
                   (folder_ / text::Cp1251ToUtf8(name)).c_str()) == 0;
  }
  void MakeReadOnlyFile(const std::string& name, const std::string& content) override {
    MakeFile(name, content);
    // Write permission is taken away only after the content is written; the other order would get
    // in the way of writing it.
    chmod((folder_ / text::Cp1251ToUtf8(name)).c_str(), 0444);
  }
  void EnterPlayFolder() override {
    // Only the first call remembers where the process was. A second one would otherwise store the
    // play folder itself as the place to return to.
    if (!entered_from_) entered_from_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
  }
  // A POSIX name may hold any byte but "/" and NUL.
  bool NamesMayHoldLineBreaks() override { return true; }
  // The current folder belongs to the whole process, so it is put back for the tests that follow.
  // The body of a destructor runs before the members are destroyed, so the process has left the
  // play folder before `folder_` goes.
  ~PosixWorld() override {
    if (entered_from_) std::filesystem::current_path(*entered_from_);
  }

 private:
  std::optional<std::filesystem::path> entered_from_;
  testing::TestFolder folder_;
  PosixFileSystem files_;
};

// The factories return a new world on each call, and the fixture calls them in SetUp, so no test
// sees another's files.
INSTANTIATE_TEST_SUITE_P(
    Platforms, FileSystemContract,
    ::testing::Values(WorldKind{"Fake", [] { return std::unique_ptr<World>(new FakeWorld); }},
                      WorldKind{"Posix", [] { return std::unique_ptr<World>(new PosixWorld); }}),
    WorldName());

TEST(FakeFileSystemLocks, AFolderLockedByAnotherRunIsRefusedWhateverItsSpelling) {
  testing::FakeFileSystem fake;
  fake.AddFolder("C:\\Music");
  // The lock is taken with small letters and a final separator, then asked for with capitals and
  // with a forward slash. A null result means refused; the unrelated folder still gives a lock.
  fake.LockFolderByAnotherRun("c:\\music\\");
  EXPECT_EQ(fake.TryLockFolder("C:\\Music"), nullptr);
  EXPECT_EQ(fake.TryLockFolder("C:/MUSIC"), nullptr);
  EXPECT_NE(fake.TryLockFolder("C:\\Work"), nullptr);
}

}  // namespace
}  // namespace zuleko::platform::contract

namespace zuleko::platform::conversation_contract {
namespace {

class FakeWorld : public World {
 public:
  Conversation& conversation() override { return fake_; }
  void AnswerNext(bool yes) override { fake_.QueueAnswer(yes); }
  // Joins all boxes first and all outcomes after them, so the text tells what was shown but not in
  // which order the two kinds came.
  std::string Seen() const override {
    std::string seen;
    for (const testing::RecordedBox& box : fake_.boxes()) seen += box.caption + "\n" + box.text;
    for (const testing::RecordedOutcome& outcome : fake_.outcomes()) {
      seen += outcome.summary + "\n";
      for (const std::string& failure : outcome.failures) seen += failure + "\n";
    }
    return seen;
  }
  bool MakeBoxesFail() override {
    fake_.FailBoxes();
    return true;
  }

 private:
  testing::FakeConversation fake_;
};

// Questions read their answers from `in_`, one line each.
class PosixTerminalWorld : public World {
 public:
  // Streams cannot be copied, so the conversation works on these very members. They are declared
  // before it and therefore are built earlier and destroyed later.
  PosixTerminalWorld() : conversation_(in_, out_, err_) {}
  Conversation& conversation() override { return conversation_; }
  // Types the first word that counts as Yes, or one that does not.
  void AnswerNext(bool yes) override {
    answers_ += (yes ? testing::ConfirmAnswersUtf8().yes_words.front() : std::string("n")) + "\n";
    // Replacing the buffer with str() moves reading back to the start, so the position is saved
    // first and restored afterwards. Once "n" and its line break are read the position is 2, and
    // the next answer is read from there. clear() has to come before seekg(), which does nothing
    // on a failed stream; when tellg() gives -1, reading starts at 0.
    const std::streampos read = in_.tellg();
    in_.clear();
    in_.str(answers_);
    in_.seekg(read == std::streampos(-1) ? std::streampos(0) : read);
  }
  std::string Seen() const override {
    // Normal output comes first and error output second, whatever order they were written in. Text
    // that does not convert gives a fixed marker, so a comparison fails with a readable message.
    return text::Utf8ToCp1251(out_.str() + err_.str()).value_or("(not UTF-8)");
  }
  // A terminal shows every box.
  bool MakeBoxesFail() override { return false; }

 private:
  std::string answers_;
  std::istringstream in_;
  std::ostringstream out_;
  std::ostringstream err_;
  PosixConversation conversation_;
};

INSTANTIATE_TEST_SUITE_P(
    Conversations, ConversationContract,
    ::testing::Values(WorldKind{"Fake", [] { return std::unique_ptr<World>(new FakeWorld); }},
                      WorldKind{"PosixTerminal",
                                [] { return std::unique_ptr<World>(new PosixTerminalWorld); }}),
    WorldName());

}  // namespace
}  // namespace zuleko::platform::conversation_contract
