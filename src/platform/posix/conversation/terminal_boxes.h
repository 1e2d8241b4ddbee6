// Boxes on a terminal: printed as lines, a question answered by typing.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_TERMINAL_BOXES_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_TERMINAL_BOXES_H_

#include <iosfwd>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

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
  // get every byte as it is. `input_terminal`, when given, writes to the
  // terminal that `in` reads from (see Ask).
  TerminalBoxes(std::istream& in, std::ostream& out, std::ostream& err,
                TerminalStreams terminals = {},
                std::unique_ptr<std::ostream> input_terminal = nullptr);
  void Show(const BoxMessage& message) override;
  // The caption, the pair lines as they stand in the undo file, and the
  // prompt, so that a list too long for the screen still ends in a question;
  // answered Yes by one of the question's Yes words, or by the numbers of the
  // rows to leave out. Typed on a terminal, the lines are numbered and a
  // number that names no row is said and asked again; from a script it is
  // No. It is asked where the one who answers sees it: on `out`, unless the
  // answer is typed on a terminal that `out` is not (the output is sent to a
  // file): then on `err` when a terminal shows it, else on `input_terminal`.
  // A question asked in an editor opens the user's text editor instead.
  RenameAnswer Ask(const RenameQuestion& question) override;
  // Every failure on `err`, then the summary on `out` as the closing line.
  void ReportOutcome(const OutcomeMessage& outcome) override;

 private:
  // A stream, and whether a terminal shows it.
  struct Target {
    std::ostream& stream;
    bool terminal;
  };
  Target Out() { return {out_, terminals_.output}; }
  Target Err() { return {err_, terminals_.error}; }
  Target QuestionTarget();
  void WriteNumberedRows(Target target, const RenameQuestion& question);
  RenameAnswer AskInEditor(const RenameQuestion& question);
  std::ostream& Write(Target target, std::string_view text, bool keep_tabs);
  // One line from `in`; nothing at the end of input.
  std::optional<std::string> ReadAnswer();

  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  TerminalStreams terminals_;
  std::unique_ptr<std::ostream> input_terminal_;
};

// Where the input's terminal can be written to while standard output and
// error go elsewhere: that terminal, opened by name; nothing otherwise.
std::unique_ptr<std::ostream> OpenInputTerminalForQuestions(TerminalStreams terminals);

// `utf8` as a terminal can show it without obeying any of it: the C0
// controls but the line feed, DEL, the C1 controls and the invisible soft
// hyphen become C-style escapes ("\x1b", "\r", "\u0098", "\u00ad"), a tab
// becomes "\t" unless `keep_tabs`, and a backslash is doubled, so that every
// backslash shown starts an escape and each shown text stands for one text.
std::string VisibleOnTerminal(std::string_view utf8, bool keep_tabs);

// Whether `line` (UTF-8 as typed) is one of `yes_words` (UTF-8), in any
// letter case and with blanks around it.
bool IsYesAnswer(const std::string& line, const std::vector<std::string>& yes_words);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_TERMINAL_BOXES_H_
