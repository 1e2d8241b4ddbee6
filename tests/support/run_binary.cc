#include "tests/support/run_binary.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "tests/support/launch.h"

namespace zuleko::testing {
namespace {

std::string Slurp(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

// A pseudo-terminal with `input` already typed on it and the end of input
// after it; returns the descriptor of its terminal side.
int TerminalWithTypedInput(const std::string& input, int& controller) {
  controller = posix_openpt(O_RDWR | O_NOCTTY);
  if (controller < 0 || grantpt(controller) != 0 || unlockpt(controller) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  const int terminal = open(ptsname(controller), O_RDWR | O_NOCTTY);
  if (terminal < 0) throw std::runtime_error("cannot open the pseudo-terminal");
  termios settings{};
  tcgetattr(terminal, &settings);
  settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  tcsetattr(terminal, TCSANOW, &settings);
  // Ctrl-D at the start of a line is the end of input.
  const std::string typed = input + "\x04";
  if (write(controller, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
    throw std::runtime_error("cannot type on the pseudo-terminal");
  }
  return terminal;
}

// Appends what is waiting on the terminal's controller side to `shown`,
// waiting up to `timeout_ms` for the first of it.
void ReadShown(int controller, int timeout_ms, std::string& shown) {
  pollfd waiting{controller, POLLIN, 0};
  while (poll(&waiting, 1, timeout_ms) > 0 && (waiting.revents & POLLIN) != 0) {
    char buffer[4096];
    const ssize_t n = read(controller, buffer, sizeof buffer);
    if (n <= 0) return;
    shown.append(buffer, static_cast<std::size_t>(n));
    timeout_ms = 0;
  }
}

// Waits for `pid` to end; meanwhile reads what it writes to the terminal, so
// that a long question never fills the terminal and stops the program. Line
// ends come back as LF.
int WaitReadingTerminal(pid_t pid, int controller, std::string& shown) {
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) ReadShown(controller, 20, shown);
  ReadShown(controller, 0, shown);
  // The terminal ends each line with CR LF; a CR the program wrote would have
  // been shown as "\r".
  std::string lines;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] != '\r' || i + 1 == shown.size() || shown[i + 1] != '\n') lines += shown[i];
  }
  shown = std::move(lines);
  return status;
}

enum class Input { kTypedOnTerminal, kFromFile, kNone };

ProcessResult Run(const std::string& binary, const std::vector<std::string>& arguments,
                  const std::string& folder, const std::string& input, Input kind,
                  const std::vector<std::string>& extra_environment = {}) {
  const bool with_terminal = kind == Input::kTypedOnTerminal;
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (!in || !out || !err) throw std::runtime_error("tmpfile failed");
  int controller = -1;
  int input_fd = fileno(in);
  if (with_terminal) {
    input_fd = TerminalWithTypedInput(input, controller);
  } else if (kind == Input::kNone) {
    input_fd = open("/dev/null", O_RDONLY);
  } else {
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::rewind(in);
  }

  const PreparedLaunch launch({binary, arguments, folder, extra_environment, false});

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(input_fd, 0);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    launch.ExecInChild();
  }
  ProcessResult result;
  int status = 0;
  if (with_terminal) {
    status = WaitReadingTerminal(pid, controller, result.terminal);
  } else {
    waitpid(pid, &status, 0);
  }
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = Slurp(out);
  result.err = Slurp(err);
  if (with_terminal) close(controller);
  if (input_fd != fileno(in)) close(input_fd);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  return result;
}

}  // namespace

std::string ZulekoBinary() { return ZULEKO_BINARY; }

ProcessResult RunZuleko(const std::vector<std::string>& arguments, const std::string& folder,
                        const std::string& input) {
  return Run(ZulekoBinary(), arguments, folder, input, Input::kTypedOnTerminal);
}

ProcessResult RunProgram(const std::string& binary, const std::vector<std::string>& arguments,
                         const std::string& folder, const std::string& input,
                         const std::vector<std::string>& environment) {
  return Run(binary, arguments, folder, input, Input::kTypedOnTerminal, environment);
}

ProcessResult RunCommand(const std::vector<std::string>& command, const std::string& folder,
                         const std::vector<std::string>& environment) {
  const std::vector<std::string> arguments(command.begin() + 1, command.end());
  return Run(command.front(), arguments, folder, "", Input::kNone, environment);
}

ProcessResult RunZulekoWithoutTerminal(const std::vector<std::string>& arguments,
                                       const std::string& folder) {
  return Run(ZulekoBinary(), arguments, folder, "", Input::kNone);
}

ProcessResult RunZulekoWithInputFromFile(const std::vector<std::string>& arguments,
                                         const std::string& folder, const std::string& input) {
  return Run(ZulekoBinary(), arguments, folder, input, Input::kFromFile);
}

}  // namespace zuleko::testing
