// Boxes on a terminal: printed as lines, a question answered by typing.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_TERMINAL_BOXES_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_TERMINAL_BOXES_H_

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/posix/conversation/boxes.h"

namespace zuleko::platform {

// Which of the standard streams a terminal shows.
struct TerminalStreams {
  bool input = false;
  bool output = false;
  bool error = false;
  bool Any() const { return input || output || error; }
};

class TerminalBoxes : public Boxes {
 public:
  // Information, questions and the outcome's summary go to `out`; warnings,
  // errors and the outcome's failures to `err`; a question reads its answer
  // as one line from `in`. What goes to a stream that a terminal shows has
  // its control characters made visible (VisibleOnTerminal); pipes and files
  // get every byte as it is.
  TerminalBoxes(std::istream& in, std::ostream& out, std::ostream& err,
                TerminalStreams terminals = {})
      : in_(in), out_(out), err_(err), terminals_(terminals) {}
  bool Show(const BoxMessage& message) override;
  // The caption, the pair lines as they stand in the undo file, and the
  // prompt, so that a list too long for the screen still ends in a question.
  bool Ask(const QuestionMessage& question) override;
  // Every failure on `err`, then the summary on `out` as the closing line.
  void ReportOutcome(const OutcomeMessage& outcome) override;

 private:
  enum class Stream { kOut, kErr };
  std::ostream& Write(Stream stream, std::string_view text, bool keep_tabs);
  // One line from `in`; nothing at the end of input.
  std::optional<std::string> ReadAnswer();

  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  TerminalStreams terminals_;
};

// `utf8` as a terminal can show it without obeying any of it: the C0
// controls but the line feed, DEL, the C1 controls and the invisible soft
// hyphen become C-style escapes ("\x1b", "\r", "\u0098", "\u00ad"), a tab
// becomes "\t" unless `keep_tabs`, and a backslash is doubled, so that every
// backslash shown starts an escape and each shown text stands for one text.
std::string VisibleOnTerminal(std::string_view utf8, bool keep_tabs);

// The answers that count as Yes to a question on a terminal: "y", "yes", "д"
// and "да", in any letter case. `line` is UTF-8 as typed.
bool IsYesAnswer(const std::string& line);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_TERMINAL_BOXES_H_
