// Starting a command of the tests' choosing (the built program inside a
// namespace, or with a library put in front of it) and taking its outcome.
#ifndef ZULEKO_TESTS_RELIABILITY_RUN_COMMAND_H_
#define ZULEKO_TESTS_RELIABILITY_RUN_COMMAND_H_

#include <string>
#include <vector>

#include "tests/support/run_binary.h"

namespace zuleko::testing {

// Runs `command` (found on PATH when it has no "/") in `folder`, with nothing
// on its standard input and its output and errors captured. Its environment
// is the tests' own without a graphical display, with `environment`
// ("NAME=value" each) in place of what it names.
ProcessResult RunCommand(const std::vector<std::string>& command, const std::string& folder,
                         const std::vector<std::string>& environment = {});

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_RELIABILITY_RUN_COMMAND_H_
