// How the POSIX conversation shows its message boxes. A run talks through
// one kind of Boxes, chosen at start from where the program finds itself: a
// terminal (TerminalBoxes), a graphical desktop (DialogBoxes), or neither
// (ErrorStreamBoxes).
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_BOXES_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_BOXES_H_

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/conversation.h"

namespace zuleko::platform {

// One box, ready for the outside world: UTF-8, lines separated by LF, no
// line break after the last line.
struct BoxMessage {
  std::string caption;
  std::string text;
  BoxKind kind = BoxKind::kInformation;
};

// The program's CP1251 box text as a BoxMessage text: CR LF becomes LF and
// one final line break is dropped.
std::string BoxTextFromCp1251(const std::string& cp1251);

// CP1251 lines as UTF-8 lines: CR LF becomes LF, every line break kept.
std::string LinesFromCp1251(std::string_view cp1251);

// Hands the question's list text to `take` as UTF-8 lines, each ended by a
// line feed (a lone one for an empty list), in pieces of whole lines: so
// that a long list is written as it is made, never whole.
void ForEachListLinesPiece(const RenameQuestion& question,
                           const std::function<void(const std::string&)>& take);

// One file of the rename question, in UTF-8: whether it is offered ticked,
// and why not (see RenameRow).
struct QuestionRow {
  std::string folder;
  std::string old_name;
  std::string new_name;
  bool ticked = true;
  std::string reason = {};
};

// The rename question ready for a dialog, every row at hand: every text
// UTF-8. See RenameQuestion for the parts.
struct QuestionMessage {
  std::string caption;
  std::string prompt;
  std::vector<QuestionRow> rows;
  std::string note;
  RenameColumns columns;
  RenameAnswers answers;
  std::string count;           // counts the rows, above the table
  std::string give_back = {};  // the line that names an undo file given back
  // The rows lie in more than one folder: a folder column, not one folder
  // named above the table.
  bool several_folders = false;
};

QuestionMessage QuestionFromCp1251(const RenameQuestion& question);

// A row the user kept, and the new name a dialog printed for it (UTF-8, as
// the row showed it, a folder's with its mark), or nothing where the dialog
// cannot edit names.
struct ChosenRow {
  std::size_t row = 0;
  std::optional<std::string> new_name;
};

// The answer Yes of a dialog that printed the rows kept (ascending, each
// once): every other row left out, and each name printed that differs from
// the one offered taken as corrected.
RenameAnswer AnswerFromChosenRows(const RenameQuestion& question,
                                  const std::vector<ChosenRow>& kept);

// What a run did, in UTF-8: a summary line and one line per move that did
// not happen.
struct OutcomeMessage {
  std::string summary;
  std::vector<std::string> failures;
};

class Boxes {
 public:
  virtual ~Boxes() = default;
  // Shows the box and blocks until it is closed.
  virtual void Show(const BoxMessage& message) = 0;
  // Asks the rename question (in the program's CP1251, converted here) and
  // blocks until it is answered; yes only on Yes.
  virtual RenameAnswer Ask(const RenameQuestion& question) = 0;
  // Tells the user what the run did, in whatever way suits these boxes;
  // returns once that is done.
  virtual void ReportOutcome(const OutcomeMessage& outcome) = 0;
};

// A box as plain lines: the caption, then the text.
void WriteBoxAsLines(std::ostream& stream, const std::string& caption, const std::string& text);

// Where no one can answer (no terminal, no dialog tool): every box goes to
// the error stream and a question is answered No, so that nothing is ever
// renamed without a Yes. Chosen only where no standard stream is a terminal,
// so that it writes every byte as it is.
class ErrorStreamBoxes : public Boxes {
 public:
  explicit ErrorStreamBoxes(std::ostream& err) : err_(err) {}
  void Show(const BoxMessage& message) override;
  // The caption and the pair lines, as a box; the answer is No.
  RenameAnswer Ask(const RenameQuestion& question) override;
  // The summary, then every failure line.
  void ReportOutcome(const OutcomeMessage& outcome) override;

 private:
  std::ostream& err_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_BOXES_H_
