// Starting the built program as a separate process, the way a user does.
#ifndef ZULEKO_TESTS_SUPPORT_RUN_BINARY_H_
#define ZULEKO_TESTS_SUPPORT_RUN_BINARY_H_

#include <string>
#include <vector>

namespace zuleko::testing {

struct ProcessResult {
  int exit_code = -1;  // -1 when the process did not exit normally
  std::string out;
  std::string err;
  std::string terminal;  // what it wrote to its terminal, where it had one
};

// Runs the program with `arguments` (UTF-8, or any bytes) in `folder`, as
// from a terminal whose output is sent to files: its standard input is a
// terminal on which `input` (a few short lines at most) has been typed,
// followed by the end of input; its output and errors are captured, and so
// is what it writes to that terminal.
ProcessResult RunZuleko(const std::vector<std::string>& arguments, const std::string& folder,
                        const std::string& input = "");

// RunZuleko for another copy of the program, at `binary`, with the variables
// of `environment` ("NAME=value") set for it.
ProcessResult RunProgram(const std::string& binary, const std::vector<std::string>& arguments,
                         const std::string& folder, const std::string& input,
                         const std::vector<std::string>& environment);

// Runs `command` (its first word found on PATH when it has no "/") in
// `folder`, with nothing on its standard input: the built program inside a
// namespace, say, or with a library put in front of it.
ProcessResult RunCommand(const std::vector<std::string>& command, const std::string& folder,
                         const std::vector<std::string>& environment = {});

// The same with no terminal at all, as a file manager starts it: nothing on
// its standard input (/dev/null).
ProcessResult RunZulekoWithoutTerminal(const std::vector<std::string>& arguments,
                                       const std::string& folder);

// No terminal either, but `input` on its standard input, as a script that
// pipes its answer in ("echo y | zuleko ...") gives it.
ProcessResult RunZulekoWithInputFromFile(const std::vector<std::string>& arguments,
                                         const std::string& folder, const std::string& input);

// The path of the program under test.
std::string ZulekoBinary();

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_RUN_BINARY_H_
