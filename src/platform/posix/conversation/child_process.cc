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

}  // namespace

std::optional<int> RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::optional<std::string>& input) {
  File input_file;
  if (input) {
    input_file = InputFile(*input);
    if (!input_file) return std::nullopt;
  }
  SpawnActions actions;
  if (input_file) {
    actions.Duplicate(fileno(input_file.get()), STDIN_FILENO);
  } else {
    actions.OpenNull(STDIN_FILENO, O_RDONLY);
  }
  // Dialog tools print the answer and toolkit chatter; the program's own
  // output streams stay its own.
  actions.OpenNull(STDOUT_FILENO, O_WRONLY);
  actions.OpenNull(STDERR_FILENO, O_WRONLY);
  if (!actions.ok()) return std::nullopt;

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), actions.get(), nullptr, argv.data(), environ) != 0) {
    return std::nullopt;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace zuleko::platform
