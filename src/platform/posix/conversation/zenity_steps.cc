#include "platform/posix/conversation/zenity_steps.h"

#include <optional>
#include <utility>

#include "platform/posix/conversation/dialog_texts.h"

namespace zuleko::platform {
namespace {

const char* KindOption(BoxKind kind) {
  switch (kind) {
    case BoxKind::kWarning:
      return "--warning";
    case BoxKind::kError:
      return "--error";
    default:
      return "--info";
  }
}

// The text window: `text` from standard input, shown as plain text, and
// scrolling; a question's (`answers` given) has the question's buttons and a
// fixed-width font, for the aligned table.
DialogStep TextWindow(const std::string& caption, const char* icon, std::string text,
                      const RenameAnswers* answers = nullptr) {
  std::vector<std::string> arguments{"--text-info", "--title=" + caption,
                                     std::string("--window-icon=") + icon};
  if (answers != nullptr) {
    arguments.push_back("--ok-label=" + answers->yes_label);
    arguments.push_back("--cancel-label=" + answers->no_label);
    arguments.push_back("--font=monospace");
  }
  arguments.push_back("--width=" + std::to_string(kTextWindowWidth));
  arguments.push_back("--height=" + std::to_string(kTextWindowHeight));
  return {std::move(arguments), std::move(text)};
}

std::optional<DialogStep> Table(const QuestionMessage& question, std::size_t argument_budget) {
  const bool several_folders = question.several_folders;
  const std::string above = LinesAboveTable(question, several_folders);
  // A checklist whose boxes are hidden: a double click or Return on a row
  // ticks a box nobody sees, where a plain list would take it for OK. Only
  // the buttons answer.
  std::vector<std::string> arguments{
      "--list",
      "--checklist",
      "--hide-column=1",
      "--title=" + question.caption,
      "--window-icon=question",
      "--text=" + ZenityListLabel(above.empty() ? question.caption : above),
      "--ok-label=" + question.answers.yes_label,
      "--cancel-label=" + question.answers.no_label,
      "--width=" + std::to_string(kTextWindowWidth),
      "--height=" + std::to_string(kTextWindowHeight),
      "--column="};
  if (several_folders) arguments.push_back("--column=" + question.columns.folder);
  arguments.push_back("--column=" + question.columns.old_name);
  arguments.push_back("--column=" + question.columns.new_name);
  arguments.reserve(arguments.size() + question.rows.size() * (several_folders ? 4 : 3));
  for (const QuestionRow& row : question.rows) {
    arguments.push_back("FALSE");
    if (several_folders) arguments.push_back(row.folder);
    arguments.push_back(row.old_name);
    arguments.push_back(row.new_name);
    if ((several_folders && MayBeReadAsOption(row.folder)) || MayBeReadAsOption(row.old_name) ||
        MayBeReadAsOption(row.new_name)) {
      return std::nullopt;
    }
  }
  if (ArgumentBytes(arguments) > argument_budget) return std::nullopt;
  return DialogStep{std::move(arguments), std::nullopt};
}

}  // namespace

std::vector<DialogStep> ZenityBoxSteps(const BoxMessage& message) {
  return {{{KindOption(message.kind), "--title=" + message.caption, "--no-markup",
            "--text=" + message.text},
           std::nullopt}};
}

std::vector<DialogStep> ZenityQuestionSteps(const QuestionMessage& question,
                                            std::size_t argument_budget) {
  if (std::optional<DialogStep> table = Table(question, argument_budget)) {
    return {*std::move(table)};
  }
  return {TextWindow(question.caption, "question", QuestionAsText(question), &question.answers)};
}

std::vector<DialogStep> ZenityOutcomeSteps(const OutcomeMessage& outcome) {
  OutcomeText shown = OutcomeAsText(outcome);
  if (shown.fits_a_box) {
    return {{{"--error", "--title=" + outcome.summary, "--no-markup", "--text=" + shown.text},
             std::nullopt}};
  }
  return {TextWindow(outcome.summary, "error", std::move(shown.text))};
}

std::string ZenityListLabel(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace zuleko::platform
