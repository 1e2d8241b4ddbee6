/*
 * Runs a command in a forked child with a filtered environment, its output and errors going to two
 * temporary files that the parent reads once the child has ended. Files instead of pipes let the
 * child write at length without the parent having to drain them meanwhile. The argument and
 * environment arrays are built before the fork and only borrow the caller's strings, which stay
 * alive throughout the call.
 */
#include "tests/reliability/run_command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace zuleko::testing {
namespace {

std::string Slurp(std::FILE* file) {
  std::string text;
  // The child wrote through a duplicate of this descriptor, which shares its position, so reading
  // must first go back to the start.
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

bool HasName(const char* variable, const std::string& name_and_equals) {
  return std::strncmp(variable, name_and_equals.c_str(), name_and_equals.size()) == 0;
}

// Whether the inherited `variable` stays: not a display, nor one that
// `environment` sets anew.
bool IsKept(const char* variable, const std::vector<std::string>& environment) {
  if (HasName(variable, "DISPLAY=") || HasName(variable, "WAYLAND_DISPLAY=")) return false;
  for (const std::string& given : environment) {
    // The "=" is part of the comparison: given "HOME=/x", the prefix "HOME=" drops HOME but keeps
    // HOMEPAGE.
    if (HasName(variable, given.substr(0, given.find('=') + 1))) return false;
  }
  return true;
}

}  // namespace

ProcessResult RunCommand(const std::vector<std::string>& command, const std::string& folder,
                         const std::vector<std::string>& environment) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (IsKept(*variable, environment)) variables.push_back(*variable);
  }
  for (const std::string& variable : environment) {
    variables.push_back(const_cast<char*>(variable.c_str()));
  }
  variables.push_back(nullptr);

  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (!out || !err) throw std::runtime_error("tmpfile failed");
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int null = open("/dev/null", O_RDONLY);
    dup2(null, 0);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    // The child leaves with _exit, so stdio buffers copied from the parent are not flushed twice.
    // 126 means the folder could not be entered, 127 that the command could not be started.
    if (chdir(folder.c_str()) != 0) _exit(126);
    execvpe(argv[0], argv.data(), variables.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessResult result;
  // A command ended by a signal has no exit code and is reported as -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = Slurp(out);
  result.err = Slurp(err);
  std::fclose(out);
  std::fclose(err);
  return result;
}

}  // namespace zuleko::testing
