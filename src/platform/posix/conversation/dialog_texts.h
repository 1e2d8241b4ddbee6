// The texts both dialog tools show, built once: the lines above the rename
// question's table, the whole table as aligned text, and the outcome.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_TEXTS_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_TEXTS_H_

#include <string>

#include "platform/posix/conversation/boxes.h"

namespace zuleko::platform {

// The lines above the table: the undo file given back, when there is one,
// the count of the rows, the one folder of every row, when it has one, and
// the note.
std::string LinesAboveTable(const QuestionMessage& question, bool several_folders);

// The table as text for a fixed-width font: the folder (when there is one)
// and the note above it, a heading line, then "current name  →  new name"
// per row, the arrows aligned; rows from several folders are grouped under a
// line naming each folder.
std::string QuestionAsText(const QuestionMessage& question);

// The outcome as one error dialog shows it: the summary, a blank line, then
// the failure lines; and whether that fits a plain box, or needs a window
// that scrolls.
struct OutcomeText {
  std::string text;
  bool fits_a_box = true;
};
OutcomeText OutcomeAsText(const OutcomeMessage& outcome);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_TEXTS_H_
