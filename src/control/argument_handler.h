// Handling the arguments one at a time, in the order given: options set
// flags, sources fill the renaming list.
#ifndef ZULEKO_CONTROL_ARGUMENT_HANDLER_H_
#define ZULEKO_CONTROL_ARGUMENT_HANDLER_H_

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/argument_spellings.h"
#include "control/run_state.h"
#include "convert/lexicon.h"
#include "convert/smart_converter.h"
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

  // Shows the arguments that named nothing so far, all in one warning, once
  // (where the platform reports them and the run is not silent). The handler
  // calls it itself before the boxes that end a run early; the run calls it
  // after the last argument.
  void ReportUnnamedPaths();

  // Lists a folder (the current one when empty) into the renaming list,
  // with the options in force now, noting the files it leaves out and why
  // the folder could not be listed.
  void ListFolder(const std::string& folder);

 private:
  Continuation HandleOne(const Argument& argument);
  // A folder walked as a tree, as the options in force ask.
  void ListTree(const std::string& folder);
  // A folder as a user knows it: the current one when empty.
  std::string FolderShown(const std::string& folder);
  // The options in force for a scan made now.
  sources::ScanOptions ScanOptionsNow();
  // The new name of a file named by an argument, by the converter in force.
  std::string ConvertNow(const std::string& path);
  // /smart: every later source is read by the smart converter, made once
  // with the lexicon, or said once to work without one.
  void TurnSmartOn();
  // The options of a command-line tool, taken exactly as written. Returns
  // whether the argument was one.
  bool HandleToolOption(const std::string& argument, Continuation& continuation);
  // The program's own options, in any letter case. Returns whether the
  // argument was one.
  bool HandleOption(const std::string& lowered, Continuation& continuation);
  // A folder, a file, or a path that names nothing; an option that names no
  // path is not reported as one.
  Continuation HandlePath(const ArgumentSpellings& spellings, bool is_option);
  // One file, or an undo file, whose list replaces what the list held.
  Continuation HandleFile(const ArgumentSpellings& spellings);
  void ListProgramFolder();
  void ListCurrentFolder();
  // Notes an argument that named nothing, for the report.
  void NoteUnnamed(std::string line);
  void ShowHelpNow();
  void Warn(const std::string& message);

  RunState& state_;
  list::RenamingList& list_;
  platform::FileSystem& files_;
  platform::Conversation& conversation_;
  const text::PathSyntax& syntax_;
  const platform::PlatformTraits& traits_;
  std::optional<convert::Lexicon> lexicon_;
  std::unique_ptr<convert::SmartConverter> smart_;
  std::vector<std::string> unnamed_;  // one report line each
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_ARGUMENT_HANDLER_H_
