// Telling the user: every message of a run is made here, from what the run
// gathered, planned and did, with its text from messages.h; and the exit code
// follows from whether anything told means that something asked was not done.
#ifndef ZULEKO_CONTROL_REPORT_H_
#define ZULEKO_CONTROL_REPORT_H_

#include <optional>
#include <string>
#include <vector>

#include "control/apply_list.h"
#include "control/conventions.h"
#include "control/gather.h"
#include "control/request.h"
#include "control/run_plan.h"
#include "platform/conversation.h"
#include "text/path_syntax.h"

namespace zuleko::control {

class Report {
 public:
  // `silent` as the run stands after gathering; `current_folder` is how the
  // current folder is named, nothing when it cannot be.
  Report(const Conventions& conventions, platform::Conversation& conversation,
         const text::PathSyntax& syntax, std::optional<std::string> current_folder, bool silent)
      : conventions_(conventions),
        conversation_(conversation),
        syntax_(syntax),
        current_folder_(std::move(current_folder)),
        silent_(silent) {}

  // What gathering met, in order, and then the arguments that named nothing,
  // all in one box; then why gathering ended the run, if it did. Returns
  // whether the run ends here.
  bool TellGathered(const Gathered& gathered, Ending ending);

  // The files and lines the run will pass over, and why, before anything is
  // asked. Returns whether there were any.
  bool TellPassedOver(const Gathered& gathered, const RunPlan& plan);
  // A list with no move in it, where nothing else said why.
  void TellNothingToDo();
  // Another run holds `folder`: this one does nothing.
  void TellAnotherRun(const std::string& folder);
  // The answer was No.
  void TellNothingRenamed();
  // New names typed in the question that cannot be taken, and why.
  void TellRefusedNames(const std::string& refusals);
  // A row offered unticked because its name is taken was left out: not all
  // that was asked is done.
  void TellTakenNamesLeftOut() { something_failed_ = true; }
  // Links that stood at the undo file's name in `folders` and were replaced
  // by the record, once for all.
  void TellLinksReplaced(const std::vector<std::string>& folders);
  // What the moves came to.
  void TellOutcome(const Gathered& gathered, const RunPlan& plan, const ApplyOutcome& outcome);

  // The undo file's path in `undo_folder`, as a user knows it.
  std::string UndoFileShown(const std::string& undo_folder) const;

  // 0, or for a command-line tool 2 when something asked was not done.
  int ExitCode() const { return conventions_.command_line_tool && something_failed_ ? 2 : 0; }

 private:
  // A folder as a user knows it: the current one when empty.
  std::string FolderShown(const std::string& folder) const;
  void Warn(const std::string& text, bool silent);
  std::string NoticeText(const Notice& notice) const;

  const Conventions& conventions_;
  platform::Conversation& conversation_;
  const text::PathSyntax& syntax_;
  std::optional<std::string> current_folder_;
  bool silent_;
  bool something_failed_ = false;
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_REPORT_H_
