/*
 * Starts the built program as a child process in a given folder and collects its exit code and
 * output. Temporary files stand in for the three standard streams, so the child cannot block on a
 * full pipe while the parent waits.
 */
#include "tests/end_to_end/run_binary.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace zuleko::testing {
namespace {

std::string Slurp(std::FILE* file) {
  std::string text;
  // The child's writes moved the file offset, which it shares with the parent.
  std::rewind(file);
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

}  // namespace

std::string ZulekoBinary() { return ZULEKO_BINARY; }

ProcessResult RunZuleko(const std::vector<std::string>& arguments, const std::string& folder,
                        const std::string& input) {
  std::FILE* in = std::tmpfile();
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  if (!in || !out || !err) throw std::runtime_error("tmpfile failed");
  std::fwrite(input.data(), 1, input.size(), in);
  // The input must leave the stdio buffer and the offset return to 0 before the fork, or the child
  // would read nothing.
  std::fflush(in);
  std::rewind(in);

  const std::string binary = ZulekoBinary();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(fileno(in), 0);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessResult result;
  // A child ended by a signal has no exit code and gives -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = Slurp(out);
  result.err = Slurp(err);
  std::fclose(in);
  std::fclose(out);
  std::fclose(err);
  return result;
}

}  // namespace zuleko::testing
