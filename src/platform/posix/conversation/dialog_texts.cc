#include "platform/posix/conversation/dialog_texts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zuleko::platform {
namespace {

// Names longer than this push only their own arrow out of line, not every
// row's.
constexpr std::size_t kWidestAlignedName = 40;
constexpr const char* kArrow = "  \u2192  ";
constexpr std::size_t kArrowWidth = 5;
// More failures than this, or a longer text, are shown in a scrolling window.
constexpr std::size_t kMostFailuresInABox = 10;
constexpr std::size_t kLongestErrorBoxText = 2000;

// Characters as a fixed-width font shows them: every character of a UTF-8
// text but its continuation bytes.
std::size_t ShownWidth(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

void AppendPadded(const std::string& text, std::size_t width, std::string& out) {
  out += text;
  const std::size_t shown = ShownWidth(text);
  if (shown < width) out.append(width - shown, ' ');
}

}  // namespace

std::string LinesAboveTable(const QuestionMessage& question, bool several_folders) {
  std::string lines = question.give_back;
  if (!question.count.empty()) lines += (lines.empty() ? "" : "\n") + question.count;
  if (!several_folders && !question.rows.empty() && !question.rows.front().folder.empty()) {
    lines +=
        (lines.empty() ? "" : "\n") + question.columns.folder + ": " + question.rows.front().folder;
  }
  if (!question.note.empty()) lines += (lines.empty() ? "" : "\n") + question.note;
  return lines;
}

std::string QuestionAsText(const QuestionMessage& question) {
  const bool several_folders = question.several_folders;
  std::string text = LinesAboveTable(question, several_folders);
  if (!text.empty()) text += "\n\n";
  std::size_t width = 0;
  for (const QuestionRow& row : question.rows) {
    width = std::max(width, std::min(ShownWidth(row.old_name), kWidestAlignedName));
  }
  width = std::max(width, ShownWidth(question.columns.old_name));
  AppendPadded(question.columns.old_name, width + kArrowWidth, text);
  text += question.columns.new_name;
  const std::string* folder = nullptr;
  for (const QuestionRow& row : question.rows) {
    if (several_folders && (folder == nullptr || *folder != row.folder)) {
      text += "\n\n" + question.columns.folder + ": " + row.folder;
      folder = &row.folder;
    }
    text += '\n';
    AppendPadded(row.old_name, width, text);
    text += kArrow;
    text += row.new_name;
    // Only a check list lets a row be left out: here it is said why it will be.
    if (!row.reason.empty()) text += "  (" + row.reason + ")";
  }
  return text;
}

OutcomeText OutcomeAsText(const OutcomeMessage& outcome) {
  std::string text = outcome.summary + "\n";
  for (const std::string& failure : outcome.failures) text += "\n" + failure;
  const bool fits_a_box =
      outcome.failures.size() <= kMostFailuresInABox && text.size() <= kLongestErrorBoxText;
  return {std::move(text), fits_a_box};
}

}  // namespace zuleko::platform
