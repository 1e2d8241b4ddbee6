// The conversation seam: everything the program says to the user and asks.
//
// Only the run's control holds it; the converter, the sources and the
// applying of the list never see it. Every text that crosses it is finished
// Windows-1251 text (the control decides every word); each implementation
// converts at its own edge and only shows what it is handed.
#ifndef ZULEKO_PLATFORM_CONVERSATION_H_
#define ZULEKO_PLATFORM_CONVERSATION_H_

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
// so that a table can tell it from a file's.
struct RenameRow {
  std::string_view folder;
  std::string_view old_name;
  std::string_view new_name;
  bool is_folder = false;
};

// The headings of a confirmation table's columns.
struct RenameColumns {
  std::string folder;
  std::string old_name;
  std::string new_name;
};

// How the user answers the question: the labels of its two buttons, and the
// answers that count as Yes when typed (in any letter case; anything else,
// or nothing, is No).
struct RenameAnswers {
  std::string yes_label;
  std::string no_label;
  std::vector<std::string> yes_words;
};

// The confirmation question. `list_text` is the list's whole text form, what
// a plain box shows; `rows` are the files a table shows, those whose name
// changes; `note` is a line above the table that counts the files it leaves
// out (empty when it leaves none out). The views point into the renaming
// list, which outlives the question.
struct RenameQuestion {
  std::string caption;
  std::string_view list_text;
  std::string prompt;  // the last line of a question asked in lines of text
  std::vector<RenameRow> rows;
  std::string note;
  RenameColumns columns;
  RenameAnswers answers;
  std::string count;  // a line that counts the rows, for a table that shows it
};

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
  // answers; true only on Yes. Throws BoxError when the question cannot be
  // shown at all. A conversation without a table view shows the list text.
  virtual bool AskToRename(const RenameQuestion& question) = 0;

  // What a run did, after applying: one summary line and one line per move
  // that did not happen, finished texts, and the caption of a box that shows
  // them. The default shows nothing, as a program that reports no failures
  // per file.
  virtual void ReportOutcome(const std::string& /*summary*/,
                             const std::vector<std::string>& /*failures*/,
                             const std::string& /*caption*/) {}

  // A help text by its identifier; empty when there is none.
  virtual std::string LoadHelpText(int id) = 0;

  // Tells the user about an error the program did not handle, in a box with
  // this finished text and caption; shown even under /silent. The caller
  // then ends the process with exit code 1.
  virtual void ReportUnexpectedError(const std::string& text, const std::string& caption) = 0;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_CONVERSATION_H_
