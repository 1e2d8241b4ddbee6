// The built program with a terminal on its output: a name that holds
// terminal commands is shown, never obeyed; a file given the same output
// gets every byte. The question ends with the number of files, and is asked
// on the terminal even when the output goes to a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "tests/support/run_binary.h"
#include "tests/support/test_support.h"

namespace zuleko::testing {
namespace {

// Moves the cursor up a line and erases it.
const std::string kCursorUpAndErase = "\x1b[1A\x1b[2K";

struct TerminalRun {
  std::string shown;  // what the terminal received
  std::string out;    // what went to the file, when standard output went to one
};

// Runs the program in `folder` with standard input, output and error all on
// one pseudo-terminal on which `input` is typed, or, given
// `output_to_file`, with standard output sent to a file. No display, so that
// no dialog opens.
TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& folder,
                          const std::string& input, bool output_to_file = false) {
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
  std::FILE* out = std::tmpfile();
  if (out == nullptr) throw std::runtime_error("tmpfile failed");

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    close(controller);
    for (int fd : {0, 1, 2}) dup2(terminal, fd);
    if (output_to_file) dup2(fileno(out), 1);
    if (terminal > 2) close(terminal);
    if (chdir(folder.c_str()) != 0) _exit(126);
    execve(binary.c_str(), argv.data(), environment.data());
    _exit(127);
  }
  close(terminal);
  // Reading ends with an error once the child has closed its side.
  TerminalRun run;
  std::string& shown = run.shown;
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
  std::rewind(out);
  for (int c; (c = std::fgetc(out)) != EOF;) run.out += static_cast<char>(c);
  std::fclose(out);
  return run;
}

TEST(TerminalOutput, ANameHoldingTerminalCommandsIsShownNotObeyed) {
  TestFolder folder;
  const std::string name = "pesnja" + kCursorUpAndErase + "\t.mp3";
  folder.Write(name);
  folder.Write("vesna.mp3");
  const std::string shown = RunOnTerminal({folder.path()}, folder.path(), "n\n").shown;
  EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
  EXPECT_NE(shown.find("/pesnja\\x1b[1A\\x1b[2K\\t.mp3="), std::string::npos) << shown;
  EXPECT_NE(shown.find("/vesna.mp3="), std::string::npos) << shown;
  EXPECT_EQ(folder.Names(), Sorted(Names{name, "vesna.mp3"}));
}

TEST(TerminalOutput, OutputToAFileKeepsTheNameAsItIs) {
  TestFolder folder;
  const std::string name = "pesnja" + kCursorUpAndErase + ".mp3";
  folder.Write(name);
  const ProcessResult result = RunZuleko({"--dry-run", "/nocap", folder.path()}, folder.path());
  EXPECT_NE(result.out.find(folder / name + "="), std::string::npos) << result.out;
}

TEST(TerminalOutput, TheQuestionEndsWithTheNumberOfFiles) {
  TestFolder folder;
  // Only the files whose name changes are counted: "осень.mp3" keeps its own.
  for (const char* name : {"vesna.mp3", "leto.mp3", "zima.mp3", "осень.mp3"}) folder.Write(name);
  const std::string shown = RunOnTerminal({"/nocap", folder.path()}, folder.path(), "n\n").shown;
  EXPECT_NE(shown.find("\r\nПереименовать 3 файла? (да/нет/номера строк, которые пропустить): "),
            std::string::npos)
      << shown;
}

TEST(TerminalOutput, WithOutputToAFileTheQuestionIsAskedOnTheTerminal) {
  TestFolder folder;
  folder.Write("vesna.mp3");
  folder.Write("leto.mp3");
  const TerminalRun run = RunOnTerminal({folder.path()}, folder.path(), "y\n", true);
  // The terminal ends its lines with CR LF.
  EXPECT_NE(
      run.shown.find("Переименовать?\r\n 1  " + folder / "leto.mp3=" + folder / "Лето.Mp3\r\n 2  " +
                     folder / "vesna.mp3=" + folder / "Весна.Mp3\r\n" +
                     "Переименовать 2 файла? (да/нет/номера строк, которые пропустить): "),
      std::string::npos)
      << run.shown;
  // The file gets what was done, and no part of the question.
  EXPECT_EQ(run.out, "Переименовано файлов: 2 из 2.\n");
  EXPECT_EQ(folder.Names(), Sorted(Names{kUndoName, "Весна.Mp3", "Лето.Mp3"}));
}

TEST(TerminalOutput, ADryRunListStaysOnStandardOutput) {
  TestFolder folder;
  folder.Write("vesna.mp3");
  const TerminalRun run = RunOnTerminal({"-n", folder.path()}, folder.path(), "", true);
  EXPECT_EQ(run.out, folder / "vesna.mp3=" + folder / "Весна.Mp3\n");
  EXPECT_EQ(run.shown, "");
}

}  // namespace
}  // namespace zuleko::testing
