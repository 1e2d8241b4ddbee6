// One run of the program, from its arguments to its exit code.
#ifndef ZULEKO_CONTROL_RUN_H_
#define ZULEKO_CONTROL_RUN_H_

#include <vector>

#include "control/conventions.h"
#include "control/request.h"
#include "platform/conversation.h"
#include "platform/file_system.h"

namespace zuleko::control {

// Reads the arguments, gathers the renaming list, asks for confirmation,
// writes the undo file, renames and reports. Returns the exit code: 0, or
// for a command-line tool 2 when something asked was not done; an error the
// run does not handle (the undo file cannot be written, memory is
// exhausted) is reported through the conversation and gives 1. This is what
// an entry point calls.
int RunAndReport(const std::vector<Argument>& arguments, const Conventions& conventions,
                 platform::FileSystem& files, platform::Conversation& conversation);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RUN_H_
