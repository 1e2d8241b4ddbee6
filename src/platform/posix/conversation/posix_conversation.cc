/*
 * Stands between a program that speaks CP1251 and boxes that take UTF-8. Texts for boxes, outcomes
 * and printing are converted on the way out, while help texts are converted the other way as they
 * are loaded. A rename question is handed over unconverted, so the Boxes behind it must convert
 * its texts themselves.
 */
#include "platform/posix/conversation/posix_conversation.h"

#include <ostream>
#include <utility>

#include "platform/embedded_help_texts.h"
#include "platform/posix/conversation/terminal_boxes.h"
#include "text/cp1251.h"

namespace zuleko::platform {

PosixConversation::PosixConversation(std::unique_ptr<Boxes> boxes, std::ostream& out,
                                     bool out_is_terminal)
    : boxes_(std::move(boxes)), out_(out), out_is_terminal_(out_is_terminal) {}

// Both the boxes and Print write to `out`, which must outlive this object. With no stream marked
// as a terminal, text goes out without escapes.
PosixConversation::PosixConversation(std::istream& in, std::ostream& out, std::ostream& err)
    : PosixConversation(std::make_unique<TerminalBoxes>(in, out, err), out, false) {}

void PosixConversation::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  boxes_->Show({text::Cp1251ToUtf8(caption), BoxTextFromCp1251(text), kind});
}

void PosixConversation::Print(const std::string& text) {
  const std::string lines = BoxTextFromCp1251(text);
  out_ << (out_is_terminal_ ? VisibleOnTerminal(lines, /*keep_tabs=*/false) : lines) << '\n'
       << std::flush;
}

RenameAnswer PosixConversation::AskToRename(const RenameQuestion& question) {
  return boxes_->Ask(question);
}

void PosixConversation::ReportOutcome(const std::string& summary,
                                      const std::vector<std::string>& failures,
                                      const std::string& /*caption*/) {
  // The summary and failures stay separate, so that each kind of Boxes can lay them out its own
  // way; the caption is dropped.
  OutcomeMessage outcome{text::Cp1251ToUtf8(summary), {}};
  outcome.failures.reserve(failures.size());
  for (const std::string& failure : failures)
    outcome.failures.push_back(text::Cp1251ToUtf8(failure));
  boxes_->ReportOutcome(outcome);
}

std::string PosixConversation::LoadHelpText(int id) {
  // A help text that cannot be converted to CP1251 comes back empty.
  return text::Utf8ToCp1251(EmbeddedHelpText(id)).value_or(std::string());
}

void PosixConversation::ReportUnexpectedError(const std::string& message,
                                              const std::string& caption) {
  // Through the same boxes as every other box: started from a file
  // manager, the user sees it as a dialog rather than never.
  boxes_->Show({text::Cp1251ToUtf8(caption), BoxTextFromCp1251(message), BoxKind::kError});
}

}  // namespace zuleko::platform
