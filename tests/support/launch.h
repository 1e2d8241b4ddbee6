// Starting a program under test in a child process: the one place that
// decides what the child sees of this process's environment. A graphical
// display is taken away unless a test asks for one, so that a test run on a
// desktop never opens a dialog.
#ifndef ZULEKO_TESTS_SUPPORT_LAUNCH_H_
#define ZULEKO_TESTS_SUPPORT_LAUNCH_H_

#include <string>
#include <vector>

namespace zuleko::testing {

struct LaunchSettings {
  std::string binary;                    // empty: the program under test; no "/": on PATH
  std::vector<std::string> arguments;    // after the program's name
  std::string folder;                    // the child's current folder
  std::vector<std::string> environment;  // "NAME=value", in place of those names
  bool with_display = false;             // keep DISPLAY and WAYLAND_DISPLAY
};

// Everything the child needs, made before fork so that the child only calls
// what is safe between fork and exec.
class PreparedLaunch {
 public:
  explicit PreparedLaunch(LaunchSettings settings);
  PreparedLaunch(const PreparedLaunch&) = delete;
  PreparedLaunch& operator=(const PreparedLaunch&) = delete;

  // In the child, after its descriptors are set up: changes to the folder
  // and becomes the program; exits with 126 or 127 when it cannot.
  [[noreturn]] void ExecInChild() const;

 private:
  LaunchSettings settings_;
  std::vector<char*> argv_;
  std::vector<char*> environment_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_LAUNCH_H_
