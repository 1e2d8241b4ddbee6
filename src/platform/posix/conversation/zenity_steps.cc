#include "platform/posix/conversation/zenity_steps.h"

#include <algorithm>
#include <optional>
#include <string_view>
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

// Between the cells zenity prints, a control character that no cell holds,
// so that whatever a name holds is read as part of that name; nothing when
// every candidate occurs in some cell.
std::optional<std::string> CellSeparator(const QuestionMessage& question) {
  for (const char candidate : {'\x1e', '\x1f', '\x1d', '\x1c'}) {
    const bool in_a_cell =
        std::any_of(question.rows.begin(), question.rows.end(), [&](const QuestionRow& row) {
          for (const std::string* cell : {&row.folder, &row.old_name, &row.new_name, &row.reason}) {
            if (cell->find(candidate) != std::string::npos) return true;
          }
          return false;
        });
    if (!in_a_cell) return std::string(1, candidate);
  }
  return std::nullopt;
}

// The check list: a box per row, ticked as the row is offered, the new names
// editable, and per row a hidden number before and after its new name. Only
// the numbers and the new name are printed, so that a name can hold any
// character: one that held the separator breaks the pattern and the answer
// is refused whole, never read as another row.
std::optional<DialogStep> Table(const QuestionMessage& question, std::size_t argument_budget) {
  const bool several_folders = question.several_folders;
  const bool any_reason = std::any_of(question.rows.begin(), question.rows.end(),
                                      [](const QuestionRow& row) { return !row.reason.empty(); });
  const std::optional<std::string> separator = CellSeparator(question);
  if (!separator) return std::nullopt;
  const std::string above = LinesAboveTable(question, several_folders);
  // Columns: the box, the number, old name, new name, [reason], [folder],
  // the number again. The folder comes after the names, so that a long one
  // never pushes them out of sight.
  const std::size_t new_name_column = 4;
  const std::size_t last_column =
      new_name_column + (any_reason ? 1 : 0) + (several_folders ? 1 : 0) + 1;
  const std::string number_columns = "2," + std::to_string(last_column);
  std::vector<std::string> arguments{
      "--list", "--checklist", "--editable", "--hide-column=" + number_columns,
      // zenity prints the columns in the order named here.
      "--print-column=2," + std::to_string(new_name_column) + "," + std::to_string(last_column),
      "--separator=" + *separator, "--title=" + question.caption, "--window-icon=question",
      "--text=" + ZenityListLabel(above.empty() ? question.caption : above),
      "--ok-label=" + question.answers.yes_label, "--cancel-label=" + question.answers.no_label,
      "--width=" + std::to_string(kTextWindowWidth),
      "--height=" + std::to_string(kTextWindowHeight), "--column=", "--column=#"};
  arguments.push_back("--column=" + question.columns.old_name);
  arguments.push_back("--column=" + question.columns.new_name);
  if (any_reason) arguments.push_back("--column=");
  if (several_folders) arguments.push_back("--column=" + question.columns.folder);
  arguments.push_back("--column=#");
  arguments.reserve(arguments.size() + question.rows.size() * (last_column));
  std::size_t number = 0;
  for (const QuestionRow& row : question.rows) {
    const std::string key = std::to_string(++number);
    arguments.push_back(row.ticked ? "TRUE" : "FALSE");
    arguments.push_back(key);
    arguments.push_back(row.old_name);
    arguments.push_back(row.new_name);
    if (any_reason) arguments.push_back(row.reason);
    if (several_folders) arguments.push_back(row.folder);
    arguments.push_back(key);
    if ((several_folders && MayBeReadAsOption(row.folder)) || MayBeReadAsOption(row.old_name) ||
        MayBeReadAsOption(row.new_name) || MayBeReadAsOption(row.reason)) {
      return std::nullopt;
    }
  }
  if (ArgumentBytes(arguments) > argument_budget) return std::nullopt;
  return DialogStep{std::move(arguments), std::nullopt, PrintedChoice::kZenityCells, *separator};
}

// A row number as printed: decimal digits alone, from 1 to `rows`.
std::optional<std::size_t> RowNumber(std::string_view text, std::size_t rows) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::size_t number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  if (number == 0 || number > rows) return std::nullopt;
  return number;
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

std::optional<std::vector<ChosenRow>> ReadZenityChoice(const std::string& printed,
                                                       const std::string& separator,
                                                       std::size_t rows) {
  std::string_view rest = printed;
  if (!rest.empty() && rest.back() == '\n') rest.remove_suffix(1);
  std::vector<ChosenRow> chosen;
  if (rest.empty()) return chosen;  // every box unticked
  std::vector<std::string_view> cells;
  for (;;) {
    const std::size_t end = rest.find(separator);
    cells.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + separator.size());
  }
  if (cells.size() % 3 != 0) return std::nullopt;
  for (std::size_t i = 0; i < cells.size(); i += 3) {
    const std::optional<std::size_t> number = RowNumber(cells[i], rows);
    if (!number || cells[i + 2] != cells[i]) return std::nullopt;
    // Rows come in the table's order, each once.
    if (!chosen.empty() && *number <= chosen.back().row + 1) return std::nullopt;
    chosen.push_back({*number - 1, std::string(cells[i + 1])});
  }
  return chosen;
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
