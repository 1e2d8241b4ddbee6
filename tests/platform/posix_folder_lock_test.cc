// The POSIX folder lock between real processes: a second process holding the
// lock keeps this one out of that folder only, until it ends or is killed;
// a program it starts does not inherit the lock; a link to the folder meets
// the same lock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/posix/files/posix_file_system.h"
#include "tests/support/test_support.h"

namespace zuleko::platform {
namespace {

using testing::TestFolder;

std::string Cp1251(const std::string& utf8) { return *text::Utf8ToCp1251(utf8); }

// A forked process that takes the lock of a folder through its own platform,
// says so, and then does what it was made for until it is ended.
class LockHolder {
 public:
  enum class Then { kWaitForTheEnd, kStartAnotherProgram };

  LockHolder(const std::string& folder, Then then) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      close(ready[0]);
      PosixFileSystem files;
      const std::unique_ptr<FolderLock> lock = files.TryLockFolder(Cp1251(folder));
      const char answer = lock ? 'L' : 'N';
      if (write(ready[1], &answer, 1) != 1) _exit(1);
      close(ready[1]);
      if (then == Then::kStartAnotherProgram) execlp("sleep", "sleep", "60", nullptr);
      for (;;) pause();
    }
    close(ready[1]);
    char answer = 0;
    took_lock_ = read(ready[0], &answer, 1) == 1 && answer == 'L';
    close(ready[0]);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() { Kill(); }

  bool took_lock() const { return took_lock_; }

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool took_lock_ = false;
};

class PosixFolderLock : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("музыка/vesna.mp3");
    folder_.Write("other/zima.mp3");
  }
  std::unique_ptr<FolderLock> Lock(const std::string& name) {
    return files_.TryLockFolder(Cp1251(folder_ / name));
  }
  TestFolder folder_;
  PosixFileSystem files_;
};

TEST_F(PosixFolderLock, AnotherProcessKeepsUsOutOfItsFolderOnlyAndUntilItIsKilled) {
  LockHolder holder(folder_ / "музыка", LockHolder::Then::kWaitForTheEnd);
  ASSERT_TRUE(holder.took_lock());
  EXPECT_EQ(Lock("музыка"), nullptr);
  EXPECT_EQ(Lock("музыка/"), nullptr);
  EXPECT_NE(Lock("other"), nullptr);
  holder.Kill();
  EXPECT_NE(Lock("музыка"), nullptr) << "a killed holder left its lock behind";
}

TEST_F(PosixFolderLock, AProgramStartedByTheHolderDoesNotHoldTheLockOn) {
  LockHolder holder(folder_ / "музыка", LockHolder::Then::kStartAnotherProgram);
  ASSERT_TRUE(holder.took_lock());
  // Once the holder has become the other program, the lock is free. Until
  // then it may still be held: ask a few times.
  std::unique_ptr<FolderLock> lock;
  for (int attempt = 0; attempt < 200 && !lock; ++attempt) {
    lock = Lock("музыка");
    if (!lock) usleep(10'000);
  }
  EXPECT_NE(lock, nullptr);
}

TEST_F(PosixFolderLock, ALinkToTheFolderMeetsTheSameLock) {
  ASSERT_EQ(symlink("музыка", (folder_ / "link").c_str()), 0);
  const std::unique_ptr<FolderLock> lock = Lock("link");
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(Lock("музыка"), nullptr);
  EXPECT_EQ(Lock("other/../музыка"), nullptr);
}

}  // namespace
}  // namespace zuleko::platform
