// A text too long for a message box: a dialog of the program's own with the
// same caption and icon, the text in a read-only, scrolling, non-wrapping
// text box in a window sized to the screen. A question has Yes and No buttons
// with the labels it is given and a message box's keys (Yes is the default
// and takes Enter; Escape and the close box answer No); a warning has OK
// alone, which Enter, Escape and the close box all press. The window can be
// resized.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_H_

#include <windows.h>

#include <string>

namespace zuleko::platform {

enum class DialogButtons { kYesNo, kOk };

// Shows the dialog from the template in `resources`, without an owner window,
// centred on `work_area` and no larger than it, and blocks until it is
// answered. The text's lines end in CR LF; each label is shown with its
// first letter as the button's access key (kOk ignores them). Returns IDYES
// or IDNO (IDOK for kOk), or what DialogBoxParam gives when the dialog cannot
// be shown (0 or -1).
struct QuestionDialogTexts {
  std::wstring text;
  std::wstring caption;
  std::wstring yes_label;
  std::wstring no_label;
};
INT_PTR ShowInScrollingDialog(HMODULE resources, const QuestionDialogTexts& texts,
                              const RECT& work_area, DialogButtons buttons);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_QUESTION_DIALOG_H_
