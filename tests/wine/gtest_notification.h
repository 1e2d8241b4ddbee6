// Put in front of every file that builds or uses GoogleTest in the Windows
// build. GoogleTest makes the Notification that starts its own threads from
// std::mutex and std::condition_variable, which the win32-threads compiler
// does not have; this one waits by polling a flag instead. The contract runs
// in one thread and never starts GoogleTest's.
#ifndef ZULEKO_TESTS_WINE_GTEST_NOTIFICATION_H_
#define ZULEKO_TESTS_WINE_GTEST_NOTIFICATION_H_

#include <atomic>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() = default;
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { notified_.store(true); }
  void WaitForNotification() {
    while (!notified_.load()) {
    }
  }

 private:
  std::atomic<bool> notified_{false};
};

}  // namespace testing::internal

#endif  // ZULEKO_TESTS_WINE_GTEST_NOTIFICATION_H_
