// What the program's own dialogs share: a window made from a template in the
// program's file, without an owner, with the program's icon, sized to what
// it shows within the work area and never smaller than the template, which
// the user can resize; and a message box's keys: the default button has the
// focus and takes Enter, Yes answers Yes, and No, Escape and the close box
// all give the dialog's answer for "no".
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_RESIZABLE_DIALOG_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_RESIZABLE_DIALOG_H_

#include <windows.h>

#include <string>
#include <string_view>

namespace zuleko::platform {

// What one dialog shows, and how its controls follow the window's size.
class DialogContent {
 public:
  // Fills the controls of the window just made from the template, whose
  // size is `template_window`, and returns the size the window would take
  // to show everything (the frame keeps it within the template's size and
  // the work area). The window is placed after this returns.
  virtual SIZE Open(HWND dialog, SIZE template_window) = 0;
  // Places the controls in the client area, once the window is placed and
  // whenever it is resized.
  virtual void Layout(HWND dialog) = 0;
  // Before the window closes with `answer` (IDYES or the dialog's "no"),
  // while its controls still stand.
  virtual void Closing(HWND dialog, INT_PTR answer);
  // Any other message the frame does not handle (WM_NOTIFY...): returns
  // whether it was handled, as a dialog procedure does.
  virtual bool Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);

 protected:
  ~DialogContent() = default;
};

// Shows the dialog of template `template_id` in `resources` centred on
// `work_area` and blocks until it is answered. Returns IDYES for Yes and
// `no_answer` for No, Escape and the close box, or what DialogBoxParam gives
// when the dialog cannot be shown (0 or -1).
INT_PTR ShowResizableDialog(HMODULE resources, int template_id, const RECT& work_area,
                            INT_PTR no_answer, DialogContent& content);

// The Yes and No buttons' labels, each with its first letter as the access key.
void LabelAnswerButtons(HWND dialog, const std::wstring& yes_label, const std::wstring& no_label);

// The room `text` takes in the font of `control`, as DrawText measures it
// with `format` (DT_CALCRECT is added) at most `width` pixels wide when the
// format wraps.
SIZE TextExtent(HWND control, std::wstring_view text, UINT format, LONG width = 0);

inline LONG Width(const RECT& rect) { return rect.right - rect.left; }
inline LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_RESIZABLE_DIALOG_H_
