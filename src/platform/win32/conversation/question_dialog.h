// A yes-or-no question whose text is too long for a message box: a dialog of
// the program's own with the same caption and icon, the text in a read-only,
// scrolling, non-wrapping text box in a window sized to the screen, and the
// buttons Да and Нет with a message box's keys (Yes is the default and takes
// Enter; Escape and the close box answer No). The window can be resized.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_H_

#include <windows.h>

#include <string>

namespace zuleko::platform {

// Shows the dialog from the template in `resources`, without an owner window,
// centred on `work_area` and no larger than it, and blocks until it is
// answered. The text's lines end in CR LF. Returns IDYES or IDNO, or what
// DialogBoxParam gives when the dialog cannot be shown (0 or -1).
INT_PTR AskInQuestionDialog(HMODULE resources, const std::wstring& text,
                            const std::wstring& caption, const RECT& work_area);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_H_
