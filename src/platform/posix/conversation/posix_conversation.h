// The conversation on Linux and other POSIX systems: boxes shown by the
// kind of Boxes the run was started with, text printed as UTF-8.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_POSIX_CONVERSATION_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_POSIX_CONVERSATION_H_

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/conversation.h"
#include "platform/posix/conversation/boxes.h"

namespace zuleko::platform {

class PosixConversation : public Conversation {
 public:
  // Every box, the outcome of a run and the report of an unexpected error
  // go to `boxes`; printed text goes to `out`, made safe for a terminal when
  // `out_is_terminal`.
  PosixConversation(std::unique_ptr<Boxes> boxes, std::ostream& out, bool out_is_terminal);
  // Boxes on a terminal (TerminalBoxes) with these streams.
  PosixConversation(std::istream& in, std::ostream& out, std::ostream& err);

  void ShowBox(const std::string& text, const std::string& caption, BoxKind kind) override;
  void Print(const std::string& text) override;
  RenameAnswer AskToRename(const RenameQuestion& question) override;
  // Printed, or shown in the dialogs' own outcome box; no caption of ours.
  void ReportOutcome(const std::string& summary, const std::vector<std::string>& failures,
                     const std::string& caption) override;
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& text, const std::string& caption) override;

 private:
  std::unique_ptr<Boxes> boxes_;
  std::ostream& out_;
  bool out_is_terminal_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_POSIX_CONVERSATION_H_
