// The rename question as a table, for a list that a message box would wrap:
// a dialog of the program's own with the question's caption and icon, the
// lines above the table (the undo file given back, the one folder of every
// file, the count of files, the note of those left out), and a two-column
// list, "Имя сейчас" and "Новое имя" (a third column gives the folder when
// the files lie in several; it comes last, so that a long folder never pushes
// the names out of sight). Folders and names are shown as the file system
// spells them.
//
// Each row has a check box, ticked as the row is offered (a row whose name is
// taken comes unticked, its reason beside its new name); "Выбрать все" and
// "Снять все" tick and untick every row. The new name can be typed over in
// place, as Explorer renames a file: F2 or a double click opens it, Enter
// keeps what was typed, Escape drops it; a row given a name is ticked.
//
// The window is sized to what it shows, within the work area, and can be
// resized; the Yes and No buttons, labelled as the question says, keep a
// message box's keys (Yes is the default and takes Enter; Escape and the
// close box answer No).
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_RENAME_TABLE_DIALOG_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_RENAME_TABLE_DIALOG_H_

#include <windows.h>

#include "platform/conversation.h"

namespace zuleko::platform {

// Shows the table from the template in `resources`, without an owner window,
// centred on `work_area`, and blocks until it is answered. Returns IDYES or
// IDNO, or what DialogBoxParam gives when it cannot be shown (0 or -1). On
// IDYES `answer` holds the rows left out and the names typed over in the rows
// kept; else it is No.
INT_PTR AskInRenameTable(HMODULE resources, const RenameQuestion& question, const RECT& work_area,
                         RenameAnswer& answer);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_RENAME_TABLE_DIALOG_H_
