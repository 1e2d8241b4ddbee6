// The built program started as a child that the test can talk to while it
// runs: write its standard input, read its standard output, kill it.
#ifndef ZULEKO_TESTS_SUPPORT_CHILD_PROCESS_H_
#define ZULEKO_TESTS_SUPPORT_CHILD_PROCESS_H_

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuleko::testing {

class ChildProcess {
 public:
  // Starts the program with `arguments` in `folder`; its error output goes
  // with its standard output. A non-zero `address_space_limit` (bytes) caps
  // the memory it may map. Throws std::runtime_error when it cannot start.
  ChildProcess(const std::vector<std::string>& arguments, const std::string& folder,
               std::size_t address_space_limit = 0);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // A child still running is killed; none is left behind.
  ~ChildProcess();

  pid_t pid() const { return pid_; }

  // Reads standard output until it holds `marker` or ends; returns all read.
  std::string ReadUntil(std::string_view marker);
  // Reads standard output to its end; returns all read.
  std::string ReadToEnd();
  // Writes to standard input, then closes it.
  void Answer(std::string_view input);
  void Kill();
  // Waits for the end: the exit code, or minus the signal that ended it.
  int Wait();
  // The same without waiting; nothing while it still runs.
  bool HasEnded();

 private:
  // Appends what the next read gives; false at the end of the output.
  bool ReadMore();

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int status_ = 0;
  bool ended_ = false;
  std::string read_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_CHILD_PROCESS_H_
