// The state of one run: the option flags and the folders that the arguments
// set, read by the sources, the pass and the end of the run.
#ifndef ZULEKO_CONTROL_RUN_STATE_H_
#define ZULEKO_CONTROL_RUN_STATE_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "sources/tree_scan.h"
#include "sources/undo_file_lines.h"

namespace zuleko::control {

// The undo file a run gives back: its folder and its lines as they stand,
// whose swapped pairs are the first lines of the renaming list.
struct GivenBackUndoFile {
  std::string folder;  // as BaseDir holds it: empty for the current folder
  sources::UndoFileLines lines;
};

struct RunState {
  bool Silent = false;    // no boxes but help and the unexpected-error report
  bool NoCap = false;     // skip the capitalisation pass
  bool NoDic = false;     // the converter skips its dictionary rows
  bool NoFilt = false;    // the folder scan skips its exclusion list
  bool Smart = false;     // names as people write them: the smart converter, no capitals
  bool SubDirs = false;   // folders are listed with every folder below them
  bool DirNames = false;  // the names of the folders listed are converted too
  // Folders, kept as folders for the whole run (no final separator added;
  // empty for the current one): a prefix is derived where a name is joined.
  std::string BaseDir;                         // where bare-name lines are applied
  std::string UndoDir;                         // where the undo file is written, and the lock taken
  bool NeedDefaultScan = true;                 // no argument has named a source yet
  std::optional<GivenBackUndoFile> GivenBack;  // the last undo file loaded
  std::vector<std::string> LeftOut;            // files a pair line cannot name
  // Folders that could not be listed, and why.
  std::vector<std::pair<std::string, platform::FolderProblem>> Unlisted;
  // One entry per line of the renaming list: whether the smart converter
  // made its new name, which then keeps its letter case (no capitals pass).
  std::vector<bool> CaseKept;
  // The folders listed as trees (SubDirs or DirNames), whose lines the list
  // holds, in the order walked.
  std::vector<sources::TreeScan> Walks;

  // A command-line tool's additions (see PlatformTraits::command_line_tool).
  bool DryRun = false;           // show the list and end: nothing asked, renamed or written
  bool OptionsEnded = false;     // after "--" every argument is a path
  bool SomethingFailed = false;  // something asked could not be done: exit code 2
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RUN_STATE_H_
