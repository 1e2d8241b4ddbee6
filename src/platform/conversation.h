// The conversation seam: everything the program says to the user and asks.
//
// Only the run's control holds it; the converter, the sources and the
// applying of the list never see it. Every text that crosses it is finished
// Windows-1251 text (the control decides every word); each implementation
// converts at its own edge and only shows what it is handed.
#ifndef ZULEKO_PLATFORM_CONVERSATION_H_
#define ZULEKO_PLATFORM_CONVERSATION_H_

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zuleko::platform {

// The boxes that tell; the one question the program asks is AskToRename.
enum class BoxKind { kInformation, kWarning, kError };

// A box the system could not show (no display, too little memory): nobody
// saw it, so it gives no answer, not even No.
class BoxError : public std::runtime_error {
 public:
  BoxError(const std::string& caption, const std::string& reason)
      : std::runtime_error("box \"" + caption + "\": " + reason) {}
};

// One file of the confirmation: the folder it is in (empty for a bare name),
// its name now and its new name. A row of a folder's own rename is marked,
// so that a table can tell it from a file's. A row is offered ticked unless
// the user left it out before or it cannot be done as it stands; `reason`
// then says why ("имя занято").
struct RenameRow {
  std::string_view folder;
  std::string_view old_name;
  std::string_view new_name;
  bool is_folder = false;
  bool ticked = true;
  std::string_view reason = {};
};

// The headings of a confirmation table's columns.
struct RenameColumns {
  std::string folder;
  std::string old_name;
  std::string new_name;
};

// How the user answers the question: the labels of its two buttons, and the
// answers that count as Yes when typed (in any letter case; anything else,
// or nothing, is No). Typed, an answer may also be the numbers of the rows to
// leave out; `no_such_row` says that a number typed names no row. In a text
// editor, `not_from_list` starts the report of a line that is no row's, and
// `not_editable` says that the rows cannot be put in lines.
struct RenameAnswers {
  std::string yes_label;
  std::string no_label;
  std::vector<std::string> yes_words;
  std::string select_all_label = {};
  std::string clear_all_label = {};
  std::string no_such_row = {};
  std::string not_from_list = {};
  std::string not_editable = {};
};

// The files of the confirmation, read one at a time, so that a question of
// any length is shown without the whole of it ever standing in memory.
class RenameRows {
 public:
  virtual ~RenameRows() = default;
  virtual std::size_t Count() const = 0;
  // The row `i` (below Count()) for a table. Its views stay valid until the
  // next call of Row.
  virtual RenameRow Row(std::size_t i) const = 0;
  // The row `i` as a line of the list's text form, "old path=new path",
  // without a line end. Valid until the next call of Line.
  virtual std::string_view Line(std::size_t i) const = 0;
  // How long the old path is at the start of that line.
  virtual std::size_t OldPathSize(std::size_t i) const = 0;
};

// The confirmation question. `rows` are the files whose name changes, what a
// table shows; `note` is a line that counts the files it leaves out (empty
// when it leaves none out). The list's whole text form, what a plain box
// shows, is every row's line and then the note (ForEachListTextPiece). The
// rows outlive the question.
struct RenameQuestion {
  std::string caption;
  const RenameRows& rows;
  std::string prompt;  // the last line of a question asked in lines of text
  std::string note;
  RenameColumns columns;
  RenameAnswers answers;
  std::string count;  // a line that counts the rows, shown above a table
  // The prompt of a question asked on a terminal, where the rows are
  // numbered and their numbers may be typed.
  std::string numbered_prompt = {};
  // A line above the rows of a question that gives an undo file back, which
  // names it; empty otherwise.
  std::string give_back = {};
  // The rows are handed to the user's text editor as lines of the list's
  // text form, where they may be deleted or their new names changed; what
  // the editor leaves is the answer.
  bool in_editor = false;
  // The rows lie in more than one folder: a table gives them a folder column
  // instead of naming the one folder above it.
  bool several_folders = false;
};

// A new name the user typed over the one a row offered: the new file name
// alone, in the folder the offered one lies in; nothing when what was typed
// has no Windows-1251 form.
struct CorrectedName {
  std::size_t row = 0;
  std::optional<std::string> name;
};

// The user's answer. On Yes, the rows to leave out (ascending) and the new
// names corrected; every other row goes ahead with the name it offered.
// `may_ask_again` is false where a refused correction cannot be asked about
// again (the text editor): such an answer is then refused whole.
struct RenameAnswer {
  bool yes = false;
  std::vector<std::size_t> left_out;
  std::vector<CorrectedName> corrected;
  bool may_ask_again = true;

  explicit operator bool() const { return yes; }
};

// The answer of a question that offers no choice of rows (a plain box): on
// Yes, every row goes ahead that the question offered ticked.
inline RenameAnswer AnswerAsOffered(const RenameRows& rows, bool yes) {
  RenameAnswer answer;
  answer.yes = yes;
  if (!yes) return answer;
  for (std::size_t i = 0; i < rows.Count(); ++i) {
    if (!rows.Row(i).ticked) answer.left_out.push_back(i);
  }
  return answer;
}

// How much of a list text is handed on at a time: little beside a long list,
// and few calls.
constexpr std::size_t kListTextPieceSize = 1 << 16;

// Hands the question's list text to `take` in pieces of whole lines, each
// line ending in CR LF, none much longer than `piece_size` unless one line
// is: so that a conversation writes a long list as it goes.
template <typename Take>
void ForEachListTextPiece(const RenameQuestion& question, std::size_t piece_size, Take&& take) {
  std::string piece;
  const auto add_line = [&](std::string_view line) {
    piece.append(line).append("\r\n");
    if (piece.size() >= piece_size) {
      take(std::string_view(piece));
      piece.clear();
    }
  };
  for (std::size_t i = 0; i < question.rows.Count(); ++i) add_line(question.rows.Line(i));
  if (!question.note.empty()) add_line(question.note);
  if (!piece.empty()) take(std::string_view(piece));
}

// The question's list text whole, for a box that shows it at once.
inline std::string ListText(const RenameQuestion& question) {
  std::string text;
  ForEachListTextPiece(question, kListTextPieceSize,
                       [&](std::string_view piece) { text.append(piece); });
  return text;
}

class Conversation {
 public:
  virtual ~Conversation() = default;

  // Shows a box without an owner window and blocks until it is closed.
  // Throws BoxError when the box cannot be shown at all.
  virtual void ShowBox(const std::string& text, const std::string& caption, BoxKind kind) = 0;

  // Writes text for the user where the program's output goes (standard
  // output), not as a box: a result asked for, such as the version. Lines end
  // with CR LF, as in every text of the program.
  virtual void Print(const std::string& text) = 0;

  // Asks whether to rename, with the question's own buttons or typed
  // answers, and which rows, where the conversation lets the user choose;
  // yes only on Yes. Throws BoxError when the question cannot be shown at
  // all. A conversation without a table view shows the list text, and a row
  // offered unticked is never renamed through it (AnswerAsOffered).
  virtual RenameAnswer AskToRename(const RenameQuestion& question) = 0;

  // What a run did, after applying: one summary line and one line per move
  // that did not happen, finished texts, and the caption of a box that shows
  // them.
  virtual void ReportOutcome(const std::string& summary, const std::vector<std::string>& failures,
                             const std::string& caption) = 0;

  // A help text by its identifier; empty when there is none.
  virtual std::string LoadHelpText(int id) = 0;

  // Tells the user about an error the program did not handle, in a box with
  // this finished text and caption; shown even under /silent. The caller
  // then ends the process with exit code 1.
  virtual void ReportUnexpectedError(const std::string& text, const std::string& caption) = 0;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_CONVERSATION_H_
