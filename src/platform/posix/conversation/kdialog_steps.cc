#include "platform/posix/conversation/kdialog_steps.h"

#include <optional>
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
  for (const std::string* heading :
       {&question.columns.folder, &question.columns.old_name, &question.columns.new_name}) {
    if (heading == &question.columns.folder && !several_folders) continue;
    table += "<th align=\"left\">" + EscapedForRichText(*heading) + "</th>";
  }
  table += "</tr>";
  for (const QuestionRow& row : question.rows) {
    table += "<tr>";
    if (several_folders) table += "<td nowrap>" + EscapedForRichText(row.folder) + "</td>";
    table += "<td nowrap>" + EscapedForRichText(row.old_name) + "</td>";
    table += "<td nowrap>" + EscapedForRichText(row.new_name) + "</td></tr>";
  }
  return table + "</table>";
}

}  // namespace

std::vector<DialogStep> KdialogBoxSteps(const BoxMessage& message) {
  return {{{"--title=" + message.caption,
            std::string(KindOption(message.kind)) + "=" + PlainTextAsRichText(message.text)},
           std::nullopt}};
}

std::vector<DialogStep> KdialogQuestionSteps(const QuestionMessage& question) {
  const bool several_folders = question.several_folders;
  const std::string above = LinesAboveTable(question, several_folders);
  const std::string asked = "<qt>" + EscapedForRichText(above.empty() ? question.caption : above) +
                            "<br>" + RichTextTable(question, several_folders) + "</qt>";
  if (asked.size() <= kLongestKdialogArgument) return {QuestionBox(question, asked)};
  return {TextWindow(question.caption, QuestionAsText(question)),
          QuestionBox(question, PlainTextAsRichText(above.empty() ? question.caption : above))};
}

std::vector<DialogStep> KdialogOutcomeSteps(const OutcomeMessage& outcome) {
  OutcomeText shown = OutcomeAsText(outcome);
  const std::string title = "--title=" + outcome.summary;
  if (shown.fits_a_box) {
    return {{{title, "--error=" + PlainTextAsRichText(shown.text)}, std::nullopt}};
  }
  return {TextWindow(outcome.summary, std::move(shown.text)),
          {{title, "--error=" + PlainTextAsRichText(outcome.summary)}, std::nullopt}};
}

std::string PlainTextAsRichText(const std::string& text) {
  // Qt takes a text that starts with a tag as rich text, so the escaped
  // characters are shown as themselves whatever the text holds.
  return "<qt>" + EscapedForRichText(text) + "</qt>";
}

std::string EscapedForRichText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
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
