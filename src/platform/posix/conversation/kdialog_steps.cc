/*
 * Turns messages into runs of kdialog and reads back the rows a check list printed. A question
 * becomes a check list if its rows allow it, else a yes/no box holding a rich text table, and when
 * that is too long, a scrolling text window followed by a short yes/no box. The check list tags
 * count rows from 1 and ReadKdialogChoice maps them to indexes from 0, so the two must change
 * together.
 */
#include "platform/posix/conversation/kdialog_steps.h"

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
      return "--sorry";
    case BoxKind::kError:
      return "--error";
    default:
      return "--msgbox";
  }
}

// The text window: the text box reads the file it is given, here its own
// standard input, a plain temporary file.
DialogStep TextWindow(const std::string& caption, std::string text) {
  return {
      {"--title=" + caption,
       "--geometry=" + std::to_string(kTextWindowWidth) + "x" + std::to_string(kTextWindowHeight),
       "--textbox=/dev/stdin"},
      std::move(text)};
}

// A question box with the question's buttons, asking `rich_text`.
DialogStep QuestionBox(const QuestionMessage& question, const std::string& rich_text) {
  return {{"--title=" + question.caption, "--yes-label=" + question.answers.yes_label,
           "--no-label=" + question.answers.no_label, "--yesno=" + rich_text},
          std::nullopt};
}

std::string RichTextTable(const QuestionMessage& question, bool several_folders) {
  std::string table = "<table cellspacing=\"0\" cellpadding=\"2\"><tr>";
  // The folder after the names, so that a long one never pushes them out
  // of sight.
  for (const std::string* heading :
       {&question.columns.old_name, &question.columns.new_name, &question.columns.folder}) {
    // Comparing addresses rather than texts picks out the folder heading even if another heading
    // reads the same. The cells below must keep the same order and the same condition, or the
    // columns no longer match.
    if (heading == &question.columns.folder && !several_folders) continue;
    table += "<th align=\"left\">" + EscapedForRichText(*heading) + "</th>";
  }
  table += "</tr>";
  for (const QuestionRow& row : question.rows) {
    table += "<tr>";
    table += "<td nowrap>" + EscapedForRichText(row.old_name) + "</td>";
    table += "<td nowrap>" + EscapedForRichText(row.new_name) + "</td>";
    if (several_folders) table += "<td nowrap>" + EscapedForRichText(row.folder) + "</td>";
    table += "</tr>";
  }
  return table + "</table>";
}

// A row as one item of the check list: "folder/old → new", with its reason.
std::string ChecklistItem(const QuestionRow& row, bool several_folders) {
  std::string item;
  if (several_folders && !row.folder.empty()) item += row.folder + "/";
  item += row.old_name + "  \u2192  " + row.new_name;
  if (!row.reason.empty()) item += " (" + row.reason + ")";
  return item;
}

// The check list: a box per row, ticked as the row is offered; the tags are
// the rows' numbers, so that what kdialog prints holds no name at all.
std::optional<DialogStep> Checklist(const QuestionMessage& question) {
  const bool several_folders = question.several_folders;
  const std::string above = LinesAboveTable(question, several_folders);
  std::vector<std::string> arguments{
      "--title=" + question.caption,
      "--ok-label=" + question.answers.yes_label,
      "--cancel-label=" + question.answers.no_label,
      "--separate-output",
      "--geometry=" + std::to_string(kTextWindowWidth) + "x" + std::to_string(kTextWindowHeight),
      "--checklist=" + PlainTextAsRichText(above.empty() ? question.caption : above)};
  std::size_t bytes = ArgumentBytes(arguments);
  std::size_t number = 0;
  for (const QuestionRow& row : question.rows) {
    std::string item = ChecklistItem(row, several_folders);
    // The item stands alone as an argument. With a single folder, a name such as "-a.mp3" would
    // start it with a dash, so the whole check list is given up and KdialogQuestionSteps falls
    // back to the table.
    if (MayBeReadAsOption(item)) return std::nullopt;
    // A row takes three arguments in this order: tag, item, state. The increment comes first, so
    // the first tag is 1.
    arguments.push_back(std::to_string(++number));
    arguments.push_back(std::move(item));
    arguments.push_back(row.ticked ? "on" : "off");
    // The braces copy the three arguments just added into a temporary vector to be counted.
    // Checking the sum per row stops a huge list early.
    bytes += ArgumentBytes({arguments.end() - 3, arguments.end()});
    if (bytes > kLongestKdialogChecklist) return std::nullopt;
  }
  return DialogStep{std::move(arguments), std::nullopt, PrintedChoice::kKdialogTags, ""};
}

}  // namespace

// Expects one tag per line. Empty output gives an empty list, meaning that no row was kept, while
// a line that is not a valid row number rejects the whole answer.
std::optional<std::vector<ChosenRow>> ReadKdialogChoice(const std::string& printed,
                                                        std::size_t rows) {
  std::vector<ChosenRow> chosen;
  std::size_t from = 0;
  while (from < printed.size()) {
    std::size_t end = printed.find('\n', from);
    // The last line may come without a newline.
    if (end == std::string::npos) end = printed.size();
    const std::string_view tag = std::string_view(printed).substr(from, end - from);
    from = end + 1;
    if (tag.empty()) continue;
    std::size_t number = 0;
    for (const char c : tag) {
      // Testing the number before it grows keeps a long run of digits from overflowing. With 12
      // rows, "999" goes to 9, then 99, and the third digit finds 99 above 12 and gives up.
      if (c < '0' || c > '9' || number > rows) return std::nullopt;
      number = number * 10 + static_cast<std::size_t>(c - '0');
    }
    // Catches a number that went out of range on its last digit, and 0, which would wrap around in
    // the subtraction below.
    if (number == 0 || number > rows) return std::nullopt;
    chosen.push_back({number - 1, std::nullopt});
  }
  // Sorting puts the rows in table order and brings repeats side by side for the check below: tags
  // 3, 1, 3 become rows 0, 2, 2 and are rejected.
  std::sort(chosen.begin(), chosen.end(),
            [](const ChosenRow& a, const ChosenRow& b) { return a.row < b.row; });
  const auto twice =
      std::adjacent_find(chosen.begin(), chosen.end(),
                         [](const ChosenRow& a, const ChosenRow& b) { return a.row == b.row; });
  if (twice != chosen.end()) return std::nullopt;
  return chosen;
}

std::vector<DialogStep> KdialogBoxSteps(const BoxMessage& message) {
  return {{{"--title=" + message.caption,
            std::string(KindOption(message.kind)) + "=" + PlainTextAsRichText(message.text)},
           std::nullopt}};
}

std::vector<DialogStep> KdialogQuestionSteps(const QuestionMessage& question) {
  if (std::optional<DialogStep> checklist = Checklist(question)) return {*std::move(checklist)};
  const bool several_folders = question.several_folders;
  const std::string above = LinesAboveTable(question, several_folders);
  const std::string asked = "<qt>" + EscapedForRichText(above.empty() ? question.caption : above) +
                            "<br>" + RichTextTable(question, several_folders) + "</qt>";
  // The length is measured after escaping, which makes the text grow: one "&" becomes five bytes.
  if (asked.size() <= kLongestKdialogArgument) return {QuestionBox(question, asked)};
  // The window shows the table and the box then asks, so a Yes needs exit code 0 from both runs.
  // Neither prints rows, so the answer takes them as they were offered.
  return {TextWindow(question.caption, QuestionAsText(question)),
          QuestionBox(question, PlainTextAsRichText(above.empty() ? question.caption : above))};
}

std::vector<DialogStep> KdialogOutcomeSteps(const OutcomeMessage& outcome) {
  OutcomeText shown = OutcomeAsText(outcome);
  const std::string title = "--title=" + outcome.summary;
  if (shown.fits_a_box) {
    return {{{title, "--error=" + PlainTextAsRichText(shown.text)}, std::nullopt}};
  }
  // The long text goes to the scrolling window, and the error box after it repeats just the
  // summary.
  return {TextWindow(outcome.summary, std::move(shown.text)),
          {{title, "--error=" + PlainTextAsRichText(outcome.summary)}, std::nullopt}};
}

std::string PlainTextAsRichText(const std::string& text) {
  // Qt takes a text that starts with a tag as rich text, so the escaped
  // characters are shown as themselves whatever the text holds.
  return "<qt>" + EscapedForRichText(text) + "</qt>";
}

// Works in one pass over the input, so the "&" of an entity it has just written is not escaped
// again.
std::string EscapedForRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Rich text collapses a run of spaces into one, so a space with another on either side becomes
    // a non-breaking one: "a  b" gives "a&nbsp;&nbsp;b". Neighbours are looked up in the input,
    // where replaced spaces are still spaces. A lone space stays, so that lines can wrap there.
    const bool blank_run =
        c == ' ' && ((i + 1 < text.size() && text[i + 1] == ' ') || (i > 0 && text[i - 1] == ' '));
    if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '"') {
      out += "&quot;";
    } else if (c == '\n') {
      out += "<br>";
    } else if (blank_run) {
      out += "&nbsp;";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace zuleko::platform
