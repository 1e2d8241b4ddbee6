// The built program with a terminal on its output: a name that holds
// terminal commands is shown, never obeyed; a file given the same output
// gets every byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

// Moves the cursor up a line and erases it.
const std::string kCursorUpAndErase = "\x1b[1A\x1b[2K";

// Runs the program in `folder` with standard input, output and error all on
// one pseudo-terminal on which `input` is typed; returns what the terminal
// received. No display, so that no dialog opens.
std::string RunOnTerminal(const std::vector<std::string>& arguments, const std::string& folder,
                          const std::string& input) {
  const int controller = posix_openpt(O_RDWR | O_NOCTTY);
  if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const int terminal = open(ptsname(controller), O_RDWR | O_NOCTTY);
  if (terminal < 0) throw std::runtime_error("cannot open the pseudo-terminal");
  if (write(controller, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("cannot type on the pseudo-terminal");
  }
  const std::string binary = ZulekoBinary();
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::strncmp(*variable, "DISPLAY=", 8) == 0) continue;
    if (std::strncmp(*variable, "WAYLAND_DISPLAY=", 16) == 0) continue;
    environment.push_back(*variable);
  }
  environment.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(controller);
    for (int fd : {0, 1, 2}) dup2(terminal, fd);
    if (terminal > 2) close(terminal);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(binary.c_str(), argv.data(), environment.data());
    _exit(127);
  }
  close(terminal);
  // Reading ends with an error once the child has closed its side.
  std::string shown;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(controller, buffer, sizeof buffer);
    if (n > 0) {
      shown.append(buffer, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  close(controller);
  int status = 0;
  waitpid(pid, &status, 0);
  return shown;
}

TEST(TerminalOutput, ANameHoldingTerminalCommandsIsShownNotObeyed) {
  TestFolder folder;
  const std::string name = "pesnja" + kCursorUpAndErase + "\t.mp3";
  folder.Write(name);
  folder.Write("vesna.mp3");
  const std::string shown = RunOnTerminal({folder.path()}, folder.path(), "n\n");
  EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
  EXPECT_NE(shown.find("/pesnja\\x1b[1A\\x1b[2K\\t.mp3="), std::string::npos) << shown;
  EXPECT_NE(shown.find("/vesna.mp3="), std::string::npos) << shown;
  EXPECT_EQ(folder.Names(), Sorted(Names{name, "vesna.mp3"}));
}

TEST(TerminalOutput, OutputToAFileKeepsTheNameAsItIs) {
  TestFolder folder;
  const std::string name = "pesnja" + kCursorUpAndErase + ".mp3";
  folder.Write(name);
  const ProcessResult result = RunZuleko({"/nocap", folder.path()}, folder.path(), "n\n");
  EXPECT_NE(result.out.find(folder / name + "="), std::string::npos) << result.out;
}

}  // namespace
}  // namespace zuleko::testing
