// The rename question as lines in the user's own text editor: a line
// deleted leaves its file out, a new name typed over the offered one
// corrects it.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_LIST_EDITOR_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_LIST_EDITOR_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/conversation.h"

namespace zuleko::platform {

// The rows as the editor shows them: "old path=new path" a line, as the undo
// file holds them, in UTF-8 and each ended by LF. Nothing when a row's line
// holds a line break, which the lines could not tell from their end.
std::optional<std::string> EditorLines(const RenameQuestion& question);

// What the editor left, read back: the answer Yes with every row whose line
// is gone left out and every new name changed taken as corrected (the name
// after the offered folder, or all of what was typed when the folder was
// changed too), never to be asked again. A line that is no row's, or a row's
// line twice, refuses the whole answer: `refusal` (UTF-8) then says which.
struct EditedList {
  RenameAnswer answer;
  std::string refusal;
};
EditedList ReadEditedLines(const RenameQuestion& question, std::string_view edited);

// Runs the editor that VISUAL, else EDITOR, names (vi when neither is set) on
// a temporary file holding `lines`, and returns what the file holds when
// the editor has ended; nothing when it could not be run or failed. The
// file and its folder are removed.
std::optional<std::string> EditInTextEditor(const std::string& lines);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_LIST_EDITOR_H_
