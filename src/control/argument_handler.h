// Handling the arguments one at a time, in the order given: options set
// flags, sources fill the renaming list.
#ifndef ZULEKO_CONTROL_ARGUMENT_HANDLER_H_
#define ZULEKO_CONTROL_ARGUMENT_HANDLER_H_

#include <optional>
#include <string>

#include "control/run_state.h"
#include "list/renaming_list.h"
#include "platform/conversation.h"
#include "platform/file_system.h"
#include "sources/folder_scan.h"

namespace zuleko::control {

// An argument as the platform delivers it: CP1251 text, or nothing when it has
// no exact CP1251 form, in which case it names nothing and is never acted on.
using Argument = std::optional<std::string>;

enum class Continuation { kGoOn, kEndRun };

class ArgumentHandler {
 public:
  ArgumentHandler(RunState& state, list::RenamingList& list, platform::FileSystem& files,
                  platform::Conversation& conversation)
      : state_(state),
        list_(list),
        files_(files),
        conversation_(conversation),
        syntax_(files.Syntax()),
        traits_(files.Traits()) {}

  // Every check is made for every argument; help, the version and an undo
  // file that cannot be loaded end the run.
  Continuation Handle(const Argument& argument);

  // Lists a folder (the current one when empty) into the renaming list,
  // with the options in force now.
  void ListFolder(const std::string& folder);

 private:
  // The options of a command-line tool, taken exactly as written. Returns
  // whether the argument was one.
  bool HandleToolOption(const std::string& argument, Continuation& continuation);
  // The program's own options, in any letter case. Returns whether the
  // argument was one.
  bool HandleOption(const std::string& lowered, Continuation& continuation);
  Continuation HandlePath(const std::string& path, const std::string& as_given,
                          const std::string& lowered);
  void ListProgramFolder();
  void ListCurrentFolder();
  void Warn(const std::string& message);

  RunState& state_;
  list::RenamingList& list_;
  platform::FileSystem& files_;
  platform::Conversation& conversation_;
  const text::PathSyntax& syntax_;
  const platform::PlatformTraits& traits_;
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_ARGUMENT_HANDLER_H_
