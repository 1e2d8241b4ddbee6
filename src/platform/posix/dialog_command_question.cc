/*
 * Builds the dialog runs for a confirmation or a report of failures as argument lists and standard
 * input, and starts no process itself. The entry points choose by tool, and the zenity and kdialog
 * layouts share one test for several folders, which decides whether the folder stands above the
 * table or beside each row. A table that cannot go into arguments is laid out again as aligned
 * text and travels on standard input, where the argument limits do not apply. Nothing is kept
 * between calls.
 */
#include "platform/posix/dialog_command_question.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zuleko::platform {
namespace {

// Wide enough for two columns of typical music names, never taller than a
// small screen; the table scrolls.
constexpr const char* kTableWidth = "900";
constexpr const char* kTableHeight = "560";
// Names longer than this push only their own arrow out of line, not every
// row's.
constexpr std::size_t kWidestAlignedName = 40;
constexpr const char* kArrow = "  \u2192  ";
// Has to match kArrow as shown: two blanks, the arrow and two blanks make 5 characters, although
// the arrow alone takes three bytes in UTF-8. A mismatch would shift the second heading away from
// the new names.
constexpr std::size_t kArrowWidth = 5;
// More failures than this, or a longer text, are shown in a scrolling window.
constexpr std::size_t kMostFailuresInABox = 10;
constexpr std::size_t kLongestErrorBoxText = 2000;

// Comparing with the first row is enough, since any difference between two rows means that one of
// them differs from the first. With no rows the lambda never runs, so front() is not called on an
// empty vector.
bool HasSeveralFolders(const ConfirmationMessage& question) {
  return std::any_of(question.rows.begin(), question.rows.end(), [&](const ConfirmationRow& row) {
    return row.folder != question.rows.front().folder;
  });
}

// The lines above the table: the one folder of every row, when it has one,
// and the note.
std::string LinesAboveTable(const ConfirmationMessage& question, bool several_folders) {
  std::string lines;
  if (!several_folders && !question.rows.empty() && !question.rows.front().folder.empty()) {
    lines = question.columns.folder + ": " + question.rows.front().folder;
  }
  // The result stays empty when there is neither a folder line nor a note; the callers test for
  // that and put the caption in its place or leave out the blank line.
  if (!question.note.empty()) lines += (lines.empty() ? "" : "\n") + question.note;
  return lines;
}

// Characters as a fixed-width font shows them: every character of a UTF-8
// text but its continuation bytes.
std::size_t ShownWidth(const std::string& utf8) {
  // Continuation bytes have the form 10xxxxxx, which the mask 0xC0 reduces to 0x80. "Да" is four
  // bytes but counts as 2.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Text wider than `width` is appended whole, never cut, so a long name stays readable at the cost
// of its alignment.
void AppendPadded(const std::string& text, std::size_t width, std::string& out) {
  out += text;
  const std::size_t shown = ShownWidth(text);
  if (shown < width) out.append(width - shown, ' ');
}

// Matters for table cells, which are whole arguments of their own; a text behind "--title=" or
// "--text=" cannot be mistaken this way.
bool MayBeReadAsOption(const std::string& argument) {
  return !argument.empty() && argument.front() == '-';
}

std::optional<DialogStep> ZenityTable(const ConfirmationMessage& question,
                                      std::size_t argument_budget) {
  const bool several_folders = HasSeveralFolders(question);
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
      "--ok-label=Да",
      "--cancel-label=Нет",
      std::string("--width=") + kTableWidth,
      std::string("--height=") + kTableHeight,
      "--column="};
  if (several_folders) arguments.push_back("--column=" + question.columns.folder);
  arguments.push_back("--column=" + question.columns.old_name);
  arguments.push_back("--column=" + question.columns.new_name);
  // The cells carry no row marks, so each row must supply exactly one cell per column declared
  // above: the tick box, the folder if there are several, and both names. One cell too few would
  // shift all rows after it.
  arguments.reserve(arguments.size() + question.rows.size() * (several_folders ? 4 : 3));
  for (const ConfirmationRow& row : question.rows) {
    arguments.push_back("FALSE");
    if (several_folders) arguments.push_back(row.folder);
    arguments.push_back(row.old_name);
    arguments.push_back(row.new_name);
    if ((several_folders && MayBeReadAsOption(row.folder)) || MayBeReadAsOption(row.old_name) ||
        MayBeReadAsOption(row.new_name)) {
      // One such cell gives up the whole table, because leaving out or altering a row would ask
      // about something other than the real names.
      return std::nullopt;
    }
  }
  // Measured on the finished list, so the options and headings count against the budget along with
  // the cells.
  if (ArgumentBytes(arguments) > argument_budget) return std::nullopt;
  return DialogStep{std::move(arguments), std::nullopt};
}

std::vector<DialogStep> ZenityConfirmation(const ConfirmationMessage& question,
                                           std::size_t argument_budget) {
  if (std::optional<DialogStep> table = ZenityTable(question, argument_budget)) {
    return {*std::move(table)};
  }
  // The columns of this text are aligned with blanks, which only line up in a fixed-width font.
  return {{{"--text-info", "--title=" + question.caption, "--window-icon=question", "--ok-label=Да",
            "--cancel-label=Нет", "--font=monospace", std::string("--width=") + kTableWidth,
            std::string("--height=") + kTableHeight},
           ConfirmationAsText(question)}};
}

std::string RichTextTable(const ConfirmationMessage& question, bool several_folders) {
  std::string table = "<table cellspacing=\"0\" cellpadding=\"2\"><tr>";
  for (const std::string* heading :
       {&question.columns.folder, &question.columns.old_name, &question.columns.new_name}) {
    // Compares addresses, not texts, so another heading that happens to read the same is kept. The
    // rows below must leave out the folder cell under the same condition.
    if (heading == &question.columns.folder && !several_folders) continue;
    table += "<th align=\"left\">" + EscapedForRichText(*heading) + "</th>";
  }
  table += "</tr>";
  for (const ConfirmationRow& row : question.rows) {
    table += "<tr>";
    // Every cell is escaped, as a name may hold "<" or "&", and nowrap keeps each name on one
    // line.
    if (several_folders) table += "<td nowrap>" + EscapedForRichText(row.folder) + "</td>";
    table += "<td nowrap>" + EscapedForRichText(row.old_name) + "</td>";
    table += "<td nowrap>" + EscapedForRichText(row.new_name) + "</td></tr>";
  }
  return table + "</table>";
}

std::vector<DialogStep> KdialogConfirmation(const ConfirmationMessage& question) {
  const bool several_folders = HasSeveralFolders(question);
  const std::string above = LinesAboveTable(question, several_folders);
  const std::string title = "--title=" + question.caption;
  const std::vector<std::string> labels{"--yes-label=Да", "--no-label=Нет"};
  // The parts are escaped one by one and wrapped here, since PlainTextAsRichText on the whole
  // would show the table's own tags as text.
  const std::string asked = "<qt>" + EscapedForRichText(above.empty() ? question.caption : above) +
                            "<br>" + RichTextTable(question, several_folders) + "</qt>";
  // The size is that of the markup, not of the names: one "&" in a name already takes five bytes.
  if (asked.size() <= kLongestKdialogArgument) {
    return {{{title, labels[0], labels[1], "--yesno=" + asked}, std::nullopt}};
  }
  // The text box reads the file it is given: here its own standard input,
  // a plain temporary file.
  return {{{title, std::string("--geometry=") + kTableWidth + "x" + kTableHeight,
            "--textbox=/dev/stdin"},
           ConfirmationAsText(question)},
          {{title, labels[0], labels[1],
            "--yesno=" + PlainTextAsRichText(above.empty() ? question.caption : above)},
           std::nullopt}};
}

}  // namespace

std::vector<DialogStep> ConfirmationSteps(DialogTool tool, const ConfirmationMessage& question,
                                          std::size_t argument_budget) {
  return tool == DialogTool::kZenity ? ZenityConfirmation(question, argument_budget)
                                     : KdialogConfirmation(question);
}

std::vector<DialogStep> OutcomeSteps(DialogTool tool, const OutcomeMessage& outcome) {
  if (outcome.failures.empty()) return {};
  std::string text = outcome.summary + "\n";
  for (const std::string& failure : outcome.failures) text += "\n" + failure;
  const std::string title = "--title=" + outcome.summary;
  // Both limits must hold: 11 short failures go to the scrolling window, and so does a single one
  // that brings the text, summary included, to 2001 bytes.
  const bool fits_a_box =
      outcome.failures.size() <= kMostFailuresInABox && text.size() <= kLongestErrorBoxText;
  if (tool == DialogTool::kZenity) {
    if (fits_a_box) return {{{"--error", title, "--no-markup", "--text=" + text}, std::nullopt}};
    return {{{"--text-info", title, "--window-icon=error", std::string("--width=") + kTableWidth,
              std::string("--height=") + kTableHeight},
             text}};
  }
  if (fits_a_box) return {{{title, "--error=" + PlainTextAsRichText(text)}, std::nullopt}};
  // The text box only displays the failures; the error box after it repeats the summary alone,
  // which keeps the long text out of the arguments.
  return {{{title, std::string("--geometry=") + kTableWidth + "x" + kTableHeight,
            "--textbox=/dev/stdin"},
           text},
          {{title, "--error=" + PlainTextAsRichText(outcome.summary)}, std::nullopt}};
}

std::string ConfirmationAsText(const ConfirmationMessage& question) {
  const bool several_folders = HasSeveralFolders(question);
  std::string text = LinesAboveTable(question, several_folders);
  if (!text.empty()) text += "\n\n";
  std::size_t width = 0;
  for (const ConfirmationRow& row : question.rows) {
    // Names of 12 and 60 characters give a width of 40: the first is padded to 40, the second
    // pushes its own arrow to 60. The heading is not capped, so it can widen the column further.
    width = std::max(width, std::min(ShownWidth(row.old_name), kWidestAlignedName));
  }
  width = std::max(width, ShownWidth(question.columns.old_name));
  AppendPadded(question.columns.old_name, width + kArrowWidth, text);
  text += question.columns.new_name;
  const std::string* folder = nullptr;
  for (const ConfirmationRow& row : question.rows) {
    // Only neighbouring rows are grouped: folders in the order A, B, A print the line for A twice.
    // The pointer refers into question.rows, which outlives the loop.
    if (several_folders && (folder == nullptr || *folder != row.folder)) {
      text += "\n\n" + question.columns.folder + ": " + row.folder;
      folder = &row.folder;
    }
    text += '\n';
    AppendPadded(row.old_name, width, text);
    text += kArrow;
    text += row.new_name;
  }
  return text;
}

std::size_t ArgumentBytes(const std::vector<std::string>& arguments) {
  std::size_t bytes = 0;
  // With 8-byte pointers "FALSE" costs 5 + 1 + 8 = 14 bytes, so short cells weigh far more than
  // their text.
  for (const std::string& argument : arguments) bytes += argument.size() + 1 + sizeof(char*);
  return bytes;
}

std::string ZenityListLabel(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\':
        // Doubled because zenity resolves backslashes before Pango sees the text: a\n<b> typed
        // with a real backslash becomes a\\n&lt;b&gt; and is shown unchanged. Real line breaks
        // pass through as they are.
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
