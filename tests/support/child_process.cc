/*
 * Starts the program with pipes as its standard input and output and keeps the parent's ends.
 * Output gathers in one buffer across the reading calls, so each returns everything read so far.
 * Answer closes the input, so it is called once, after any wait for a prompt. Wait and HasEnded
 * share the status, since a child can be collected only once.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "tests/support/launch.h"

namespace zuleko::testing {
namespace {

// The -1 keeps the destructor from closing a descriptor again that Answer has already closed.
void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::string& folder,
                           std::size_t address_space_limit) {
  int in[2];
  int out[2];
  // Closed on exec, so the program does not inherit the parent's ends. Holding the write end of
  // its own input, it would never see that input end.
  if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const PreparedLaunch launch({"", arguments, folder, {}, false});

  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    if (address_space_limit != 0) {
      const rlimit limit{address_space_limit, address_space_limit};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
    }
    // The copies made by dup2 do not carry the close-on-exec flag and so outlive this call.
    launch.ExecInChild();
  }
  // With the child's write end left open here, reading to the end would never finish.
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
}

ChildProcess::~ChildProcess() {
  CloseIfOpen(input_);
  CloseIfOpen(output_);
  if (!HasEnded()) {
    Kill();
    Wait();
  }
}

std::string ChildProcess::ReadUntil(std::string_view marker) {
  while (read_.find(marker) == std::string::npos && ReadMore()) {
  }
  return read_;
}

std::string ChildProcess::ReadToEnd() {
  while (ReadMore()) {
  }
  return read_;
}

bool ChildProcess::ReadMore() {
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(output_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    read_.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
}

void ChildProcess::Answer(std::string_view input) {
  // The child may have ended without reading (a run that stops before its
  // question): writing then fails with EPIPE instead of killing the test.
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  for (std::size_t done = 0; done < input.size();) {
    const ssize_t n = write(input_, input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  sigaction(SIGPIPE, &previous, nullptr);
  CloseIfOpen(input_);
}

void ChildProcess::Kill() {
  // Once collected, the process number may belong to another process.
  if (!ended_) kill(pid_, SIGKILL);
}

int ChildProcess::Wait() {
  while (!ended_) {
    if (waitpid(pid_, &status_, 0) == pid_) ended_ = true;
    if (!ended_ && errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
}

bool ChildProcess::HasEnded() {
  if (!ended_ && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return ended_;
}

}  // namespace zuleko::testing
