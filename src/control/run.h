// One run of the program, from its arguments to its exit code.
#ifndef ZULEKO_CONTROL_RUN_H_
#define ZULEKO_CONTROL_RUN_H_

#include <vector>

#include "control/argument_handler.h"
#include "platform/conversation.h"
#include "platform/file_system.h"

namespace zuleko::control {

// Handles the arguments in order, fills the renaming list, asks for
// confirmation, writes the undo file and renames. Returns the exit code of
// every end the program handles itself: 0, or for a command-line tool 2 when
// something asked was not done. Errors it does not handle (the undo file
// cannot be written, memory is exhausted) propagate.
int RunProgram(const std::vector<Argument>& arguments, platform::FileSystem& files,
               platform::Conversation& conversation);

// RunProgram, with an unhandled error reported through the conversation and
// turned into exit code 1. This is what an entry point calls.
int RunAndReport(const std::vector<Argument>& arguments, platform::FileSystem& files,
                 platform::Conversation& conversation);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RUN_H_
