// Boxes as graphical dialogs, through zenity or kdialog, for a program
// started from a file manager with no terminal to talk to.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_BOXES_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_BOXES_H_

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/posix/conversation/boxes.h"
#include "platform/posix/conversation/dialog_step.h"

namespace zuleko::platform {

class DialogBoxes : public Boxes {
 public:
  // `tool_path` is the tool's full path. When the tool cannot be started or
  // fails, the box goes to `err` instead and a question is answered No.
  DialogBoxes(DialogTool tool, std::string tool_path, std::ostream& err)
      : tool_(tool), tool_path_(std::move(tool_path)), fallback_(err) {}
  void Show(const BoxMessage& message) override;
  // A check list of the files whose name changes (QuestionSteps).
  RenameAnswer Ask(const RenameQuestion& question) override;
  // An error dialog when a move did not happen; nothing otherwise.
  void ReportOutcome(const OutcomeMessage& outcome) override;

 private:
  // Runs the steps in order until one is not answered OK. Nothing when the
  // tool could not show one of them or printed what cannot be read; else
  // whether every one was answered OK, and the rows kept where a step
  // printed them.
  struct Answered {
    bool ok = false;
    std::optional<std::vector<ChosenRow>> chosen;
  };
  std::optional<Answered> Run(const std::vector<DialogStep>& steps, std::size_t rows = 0) const;

  DialogTool tool_;
  std::string tool_path_;
  ErrorStreamBoxes fallback_;
};

// The runs of `tool` that show `message`, in order.
std::vector<DialogStep> BoxSteps(DialogTool tool, const BoxMessage& message);

// The runs that ask `question`, whose arguments may take `argument_budget`
// bytes; answered Yes when every run ends with exit code 0, with the rows
// that the last run prints, where it is a check list.
std::vector<DialogStep> QuestionSteps(DialogTool tool, const QuestionMessage& question,
                                      std::size_t argument_budget);

// The runs that show what failed, in one error dialog: the summary, then the
// failure lines, scrolling when there are many. None when nothing failed.
std::vector<DialogStep> OutcomeSteps(DialogTool tool, const OutcomeMessage& outcome);

// The bytes that a dialog's arguments may take here: the system's limit for
// arguments and environment together, less this environment and a margin,
// and never more than a table the tool shows at once.
std::size_t DialogArgumentBudget();

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_BOXES_H_
