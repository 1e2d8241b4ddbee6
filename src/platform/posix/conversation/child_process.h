// Starting a helper program directly, with an argument vector and never
// through a shell, so that no text the program shows can become a command.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_CHILD_PROCESS_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_CHILD_PROCESS_H_

#include <optional>
#include <string>
#include <vector>

namespace zuleko::platform {

// Runs `program` (a full path) with `arguments` after its own name and waits
// for it to end. Its standard input holds `input` (read from an unnamed
// temporary file, so the child may read as little of it as it likes) or is
// empty; its output goes into `output` when that is given (through another
// such file, so that a child writing much never waits on the program), else
// nowhere. Returns its exit code, or nothing when it could not be started or
// did not end by itself.
std::optional<int> RunAndWait(const std::string& program, const std::vector<std::string>& arguments,
                              const std::optional<std::string>& input,
                              std::string* output = nullptr);

// Runs `shell_command` through /bin/sh with `arguments` as its positional
// parameters ("$@"), so that they are never read as shell text, sharing the
// program's standard streams (a text editor on the terminal), and waits for
// it to end. Returns its exit code, or nothing as above.
std::optional<int> RunOnTerminal(const std::string& shell_command,
                                 const std::vector<std::string>& arguments);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_CHILD_PROCESS_H_
