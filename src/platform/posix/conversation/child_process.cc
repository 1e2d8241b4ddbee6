/*
 * Starts a child with posix_spawn, blocks until it ends and turns its wait status into an exit
 * code or nothing. RunAndWait points the child's standard streams at temporary files or /dev/null,
 * while RunOnTerminal passes no file actions, so the child inherits the caller's streams. Both end
 * in SpawnAndWait. Captured output is read back after the child has exited, so its file must stay
 * open across the wait.
 */
#include "platform/posix/conversation/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace zuleko::platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The input as a file already removed from its folder: nothing to clean up,
// and a child that stops reading early cannot block or break the writer.
File InputFile(const std::string& input) {
  File file(std::tmpfile());
  if (!file) return nullptr;
  // The child reads through the descriptor and cannot see the stream's buffer, so the flush must
  // come before the seek. A duplicated descriptor shares its offset: without the seek back to 0
  // the child would start at the end and read nothing.
  if (std::fwrite(input.data(), 1, input.size(), file.get()) != input.size() ||
      std::fflush(file.get()) != 0 || lseek(fileno(file.get()), 0, SEEK_SET) != 0) {
    return nullptr;
  }
  return file;
}

class SpawnActions {
 public:
  SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() {
    if (ok_) posix_spawn_file_actions_destroy(&actions_);
  }
  void OpenNull(int fd, int flags) {
    // Once ok_ is false the short circuit skips further additions, so a caller can queue its
    // actions and test ok() once before spawning.
    ok_ = ok_ && posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", flags, 0) == 0;
  }
  void Duplicate(int from, int to) {
    ok_ = ok_ && posix_spawn_file_actions_adddup2(&actions_, from, to) == 0;
  }
  bool ok() const { return ok_; }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
};

// The whole content of a file the child wrote, from its start.
bool ReadAll(std::FILE* file, std::string& out) {
  // The child's writes moved the shared offset to the end of the file, so reading has to start
  // with a seek back to 0.
  if (std::fflush(file) != 0 || lseek(fileno(file), 0, SEEK_SET) != 0) return false;
  std::rewind(file);
  out.clear();
  char buffer[4096];
  for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    out.append(buffer, read);
  }
  // fread returns 0 both at the end and on an error; the error flag tells a complete text from a
  // cut one.
  return std::ferror(file) == 0;
}

}  // namespace

namespace {

std::optional<int> SpawnAndWait(const std::string& program,
                                const std::vector<std::string>& argv_text,
                                const posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  // The pointers lead into argv_text, which must stay unchanged until the spawn returns. The cast
  // is there because posix_spawn takes pointers to non-const char.
  for (const std::string& argument : argv_text) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), actions, nullptr, argv.data(), environ) != 0) {
    return std::nullopt;
  }
  int status = 0;
  // A signal handled during the wait interrupts it with EINTR while the child still runs, so the
  // wait is repeated.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  // A child ended by a signal has no exit code, and the caller gets nothing.
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace

std::optional<int> RunOnTerminal(const std::string& shell_command,
                                 const std::vector<std::string>& arguments) {
  // The last "sh" becomes $0. With the command "vi" and one argument "a b", the shell runs vi "$@"
  // with $1 = "a b"; without that placeholder the first argument would become $0 and be missing
  // from "$@".
  std::vector<std::string> argv{"sh", "-c", shell_command + " \"$@\"", "sh"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return SpawnAndWait("/bin/sh", argv, nullptr);
}

std::optional<int> RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::optional<std::string>& input, std::string* output) {
  File input_file;
  if (input) {
    input_file = InputFile(*input);
    if (!input_file) return std::nullopt;
  }
  File output_file;
  if (output != nullptr) {
    output_file.reset(std::tmpfile());
    if (!output_file) return std::nullopt;
  }
  SpawnActions actions;
  if (input_file) {
    actions.Duplicate(fileno(input_file.get()), STDIN_FILENO);
  } else {
    actions.OpenNull(STDIN_FILENO, O_RDONLY);
  }
  // Dialog tools print the answer and toolkit chatter; the program's own
  // output streams stay its own.
  if (output_file) {
    actions.Duplicate(fileno(output_file.get()), STDOUT_FILENO);
  } else {
    actions.OpenNull(STDOUT_FILENO, O_WRONLY);
  }
  actions.OpenNull(STDERR_FILENO, O_WRONLY);
  if (!actions.ok()) return std::nullopt;

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  const std::optional<int> exit_code = SpawnAndWait(program, argv, actions.get());
  // Output is read whatever the exit code was, and *output is left untouched when the child gave
  // none.
  if (exit_code && output_file && !ReadAll(output_file.get(), *output)) return std::nullopt;
  return exit_code;
}

}  // namespace zuleko::platform
