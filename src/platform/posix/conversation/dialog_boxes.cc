#include "platform/posix/conversation/dialog_boxes.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/posix/conversation/child_process.h"
#include "platform/posix/conversation/kdialog_steps.h"
#include "platform/posix/conversation/zenity_steps.h"

namespace zuleko::platform {
namespace {

// Linux caps the strings of arguments and environment at 6 MiB whatever the
// stack limit that the system's reported limit follows; and zenity takes
// about 1.3 s to show a table from 4 MiB of arguments (some 45,000 rows).
constexpr std::size_t kLargestTableArguments = 4 * 1024 * 1024;
// The program's own path and what the system adds to the count.
constexpr std::size_t kArgumentMargin = 16 * 1024;

}  // namespace

std::vector<DialogStep> BoxSteps(DialogTool tool, const BoxMessage& message) {
  return tool == DialogTool::kZenity ? ZenityBoxSteps(message) : KdialogBoxSteps(message);
}

std::vector<DialogStep> QuestionSteps(DialogTool tool, const QuestionMessage& question,
                                      std::size_t argument_budget) {
  return tool == DialogTool::kZenity ? ZenityQuestionSteps(question, argument_budget)
                                     : KdialogQuestionSteps(question);
}

std::vector<DialogStep> OutcomeSteps(DialogTool tool, const OutcomeMessage& outcome) {
  if (outcome.failures.empty()) return {};
  return tool == DialogTool::kZenity ? ZenityOutcomeSteps(outcome) : KdialogOutcomeSteps(outcome);
}

std::size_t DialogArgumentBudget() {
  const long system_limit = sysconf(_SC_ARG_MAX);
  std::size_t budget = system_limit > 0 ? static_cast<std::size_t>(system_limit) : _POSIX_ARG_MAX;
  budget = std::min(budget, kLargestTableArguments);
  std::size_t taken = kArgumentMargin;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    taken += std::strlen(*variable) + 1 + sizeof(char*);
  }
  return budget > taken ? budget - taken : 0;
}

std::optional<DialogBoxes::Answered> DialogBoxes::Run(const std::vector<DialogStep>& steps,
                                                      std::size_t rows) const {
  Answered answered;
  for (const DialogStep& step : steps) {
    std::string printed;
    const bool reads_output = step.printed != PrintedChoice::kNothing;
    const std::optional<int> exit_code =
        RunAndWait(tool_path_, step.arguments, step.input, reads_output ? &printed : nullptr);
    // 0 is OK or Yes, 1 is No, Cancel or a closed window; anything else
    // means the tool itself failed, and the box must not vanish unseen.
    if (!exit_code || *exit_code > 1) return std::nullopt;
    if (*exit_code != 0) return answered;
    if (step.printed == PrintedChoice::kZenityCells) {
      answered.chosen = ReadZenityChoice(printed, step.separator, rows);
    } else if (step.printed == PrintedChoice::kKdialogTags) {
      answered.chosen = ReadKdialogChoice(printed, rows);
    }
    if (reads_output && !answered.chosen) return std::nullopt;
  }
  answered.ok = true;
  return answered;
}

void DialogBoxes::Show(const BoxMessage& message) {
  if (!Run(BoxSteps(tool_, message))) fallback_.Show(message);
}

RenameAnswer DialogBoxes::Ask(const RenameQuestion& question) {
  const std::optional<Answered> answered =
      Run(QuestionSteps(tool_, QuestionFromCp1251(question), DialogArgumentBudget()),
          question.rows.Count());
  // What the tool printed cannot be read for certain: nothing is renamed on
  // a guess, and the list goes where it is seen.
  if (!answered) return fallback_.Ask(question);
  if (!answered->ok) return {};
  if (answered->chosen) return AnswerFromChosenRows(question, *answered->chosen);
  return AnswerAsOffered(question.rows, true);
}

void DialogBoxes::ReportOutcome(const OutcomeMessage& outcome) {
  if (!Run(OutcomeSteps(tool_, outcome))) fallback_.ReportOutcome(outcome);
}

}  // namespace zuleko::platform
