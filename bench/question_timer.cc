// Times a run of ZuLeKo up to its question, the way a user meets it: the
// program started on a folder with a pipe for its answer and a pipe for what
// it shows, one clock read when the first bytes of the question arrive. Then
// the question is answered No (the answer pipe is closed), what follows is
// read to its end, a second clock read when the program has ended (the whole
// question shown, its prompt answered), and the run's peak memory is taken
// from the system.
//
//   zuleko_question_timer <zuleko> <folder>
//
// Prints "<seconds to the question> <seconds to the end> <peak resident KiB>". There is no
// display for it (DISPLAY and WAYLAND_DISPLAY are removed), so the question
// is shown as text on standard output. Exits 1 if the program printed
// nothing or did not end by itself with exit code 0.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace {

double Seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zuleko_question_timer <zuleko> <folder>\n";
    return 2;
  }
  int answer[2];
  int shown[2];
  if (pipe2(answer, O_CLOEXEC) != 0 || pipe2(shown, O_CLOEXEC) != 0) {
    std::perror("pipe");
    return 2;
  }
  const double start = Seconds();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    dup2(answer[0], STDIN_FILENO);
    dup2(shown[1], STDOUT_FILENO);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    execl(argv[1], argv[1], argv[2], static_cast<char*>(nullptr));
    std::perror(argv[1]);
    _exit(127);
  }
  close(answer[0]);
  close(shown[1]);

  char buffer[65536];
  ssize_t got = read(shown[0], buffer, sizeof buffer);
  const double to_question = Seconds() - start;
  close(answer[1]);  // No
  const bool printed = got > 0;
  while (got > 0) got = read(shown[0], buffer, sizeof buffer);
  close(shown[0]);

  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("wait4");
    return 2;
  }
  const double to_end = Seconds() - start;
  if (!printed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << "zuleko showed no question or failed\n";
    return 1;
  }
  std::printf("%.6f %.6f %ld\n", to_question, to_end, usage.ru_maxrss);
  return 0;
}
