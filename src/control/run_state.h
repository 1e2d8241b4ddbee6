// The state of one run: the option flags and the folders that the arguments
// set, read by the sources, the pass and the end of the run.
#ifndef ZULEKO_CONTROL_RUN_STATE_H_
#define ZULEKO_CONTROL_RUN_STATE_H_

#include <string>

namespace zuleko::control {

struct RunState {
  bool Silent = false;          // no boxes but help and the unexpected-error report
  bool NoCap = false;           // skip the capitalisation pass
  bool NoDic = false;           // the converter skips its dictionary rows
  bool NoFilt = false;          // the folder scan skips its exclusion list
  std::string BaseDir;          // where bare-name lines are applied
  std::string UndoDir;          // where the undo file is written
  bool NeedDefaultScan = true;  // no argument has named a source yet
  bool GoAhead = false;         // set after the arguments: apply and save
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_RUN_STATE_H_
