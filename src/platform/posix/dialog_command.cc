#include "platform/posix/dialog_command.h"

namespace zuleko::platform {
namespace {

// A confirmation list can hold thousands of lines: it is shown in a
// scrolling window of a fixed size, never one taller than the screen.
constexpr const char* kListWidth = "800";
constexpr const char* kListHeight = "500";

const char* ZenityKindOption(BoxKind kind) {
  switch (kind) {
    case BoxKind::kWarning:
      return "--warning";
    case BoxKind::kError:
      return "--error";
    default:
      return "--info";
  }
}

const char* KdialogKindOption(BoxKind kind) {
  switch (kind) {
    case BoxKind::kWarning:
      return "--sorry";
    case BoxKind::kError:
      return "--error";
    case BoxKind::kQuestion:
      return "--yesno";
    default:
      return "--msgbox";
  }
}

std::vector<DialogStep> ZenitySteps(const BoxMessage& message) {
  const std::string title = "--title=" + message.caption;
  if (message.kind == BoxKind::kQuestion) {
    // A text-info window shows its input as plain text and scrolls.
    return {{{"--text-info", title, "--window-icon=question", "--ok-label=Да", "--cancel-label=Нет",
              std::string("--width=") + kListWidth, std::string("--height=") + kListHeight},
             message.text}};
  }
  return {{{ZenityKindOption(message.kind), title, "--no-markup", "--text=" + message.text},
           std::nullopt}};
}

std::vector<DialogStep> KdialogSteps(const BoxMessage& message) {
  const std::string title = "--title=" + message.caption;
  const bool question = message.kind == BoxKind::kQuestion;
  std::vector<DialogStep> steps;
  std::string shown = message.text;
  if (question && shown.size() > kLongestKdialogArgument) {
    // The text box reads the file it is given: here its own standard input,
    // a plain temporary file.
    steps.push_back({{title, std::string("--geometry=") + kListWidth + "x" + kListHeight,
                      "--textbox=/dev/stdin"},
                     message.text});
    shown = message.caption;
  }
  std::vector<std::string> arguments{title};
  if (question) {
    arguments.push_back("--yes-label=Да");
    arguments.push_back("--no-label=Нет");
  }
  arguments.push_back(std::string(KdialogKindOption(message.kind)) + "=" +
                      PlainTextAsRichText(shown));
  steps.push_back({arguments, std::nullopt});
  return steps;
}

}  // namespace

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

std::vector<DialogStep> DialogSteps(DialogTool tool, const BoxMessage& message) {
  return tool == DialogTool::kZenity ? ZenitySteps(message) : KdialogSteps(message);
}

}  // namespace zuleko::platform
