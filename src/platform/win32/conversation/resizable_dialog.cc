#include "platform/win32/conversation/resizable_dialog.h"

#include <algorithm>

#include "platform/win32/conversation/question_dialog_ids.h"

namespace zuleko::platform {
namespace {

constexpr wchar_t kDialogClass[] = L"" ZULEKO_DIALOG_CLASS;

struct DialogFrame {
  DialogContent& content;
  HMODULE resources;
  RECT work_area;
  INT_PTR no_answer;
  SIZE smallest_window{};
  bool placed = false;  // the controls are laid out only once the window is placed
};

SIZE WindowSize(HWND window) {
  RECT place;
  GetWindowRect(window, &place);
  return {Width(place), Height(place)};
}

// Keeps `wanted` within the template's size and the work area, and centres
// the window there.
void Place(HWND dialog, const DialogFrame& frame, SIZE wanted) {
  const RECT& area = frame.work_area;
  const LONG width = std::min(std::max(wanted.cx, frame.smallest_window.cx), Width(area));
  const LONG height = std::min(std::max(wanted.cy, frame.smallest_window.cy), Height(area));
  SetWindowPos(dialog, nullptr, area.left + (Width(area) - width) / 2,
               area.top + (Height(area) - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// The program's icon in the size the system shows for `kind` (SM_CXICON or
// SM_CXSMICON); null in a program built without one.
HICON ProgramIcon(HMODULE resources, int kind) {
  const int size = GetSystemMetrics(kind);
  return static_cast<HICON>(LoadImageW(resources, MAKEINTRESOURCEW(ZULEKO_PROGRAM_ICON), IMAGE_ICON,
                                       size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

// The templates name this class: the system's dialog class under the
// program's own name, with the program's icon, so that the title bar, the
// taskbar and Alt+Tab show it. Registered once for the process.
void RegisterDialogClass(HMODULE resources) {
  WNDCLASSEXW dialog_class{};
  dialog_class.cbSize = sizeof dialog_class;
  if (GetClassInfoExW(resources, kDialogClass, &dialog_class)) return;
  if (!GetClassInfoExW(nullptr, WC_DIALOG, &dialog_class)) return;
  dialog_class.cbSize = sizeof dialog_class;
  dialog_class.hInstance = resources;
  dialog_class.lpszClassName = kDialogClass;
  dialog_class.hIcon = ProgramIcon(resources, SM_CXICON);
  dialog_class.hIconSm = ProgramIcon(resources, SM_CXSMICON);
  RegisterClassExW(&dialog_class);
}

void FocusDefaultButton(HWND dialog) {
  const auto default_id = static_cast<DWORD>(SendMessageW(dialog, DM_GETDEFID, 0, 0));
  if (HIWORD(default_id) == DC_HASDEFID) SetFocus(GetDlgItem(dialog, LOWORD(default_id)));
}

INT_PTR CALLBACK FrameProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* frame = reinterpret_cast<DialogFrame*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      frame = reinterpret_cast<DialogFrame*>(lparam);
      frame->smallest_window = WindowSize(dialog);
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      // The window's own icons too, which the taskbar asks for first.
      SendMessageW(dialog, WM_SETICON, ICON_BIG,
                   reinterpret_cast<LPARAM>(ProgramIcon(frame->resources, SM_CXICON)));
      SendMessageW(dialog, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(ProgramIcon(frame->resources, SM_CXSMICON)));
      Place(dialog, *frame, frame->content.Open(dialog, frame->smallest_window));
      frame->placed = true;
      frame->content.Layout(dialog);
      FocusDefaultButton(dialog);
      return FALSE;  // the focus is set
    }
    case WM_SIZE:
      // It comes while the window is made too, before WM_INITDIALOG.
      if (!frame || !frame->placed) return FALSE;
      frame->content.Layout(dialog);
      return TRUE;
    case WM_GETMINMAXINFO:
      if (!frame) return FALSE;
      reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {frame->smallest_window.cx,
                                                               frame->smallest_window.cy};
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDYES:
          frame->content.Closing(dialog, IDYES);
          EndDialog(dialog, IDYES);
          return TRUE;
        case IDNO:
        case IDCANCEL:  // Escape and the close box
          frame->content.Closing(dialog, frame->no_answer);
          EndDialog(dialog, frame->no_answer);
          return TRUE;
      }
      break;
  }
  if (!frame) return FALSE;
  return frame->content.Handle(dialog, message, wparam, lparam) ? TRUE : FALSE;
}

}  // namespace

void DialogContent::Closing(HWND, INT_PTR) {}

bool DialogContent::Handle(HWND, UINT, WPARAM, LPARAM) { return false; }

INT_PTR ShowResizableDialog(HMODULE resources, int template_id, const RECT& work_area,
                            INT_PTR no_answer, DialogContent& content) {
  RegisterDialogClass(resources);
  DialogFrame frame{content, resources, work_area, no_answer};
  return DialogBoxParamW(resources, MAKEINTRESOURCEW(template_id), nullptr, FrameProc,
                         reinterpret_cast<LPARAM>(&frame));
}

void LabelAnswerButtons(HWND dialog, const std::wstring& yes_label, const std::wstring& no_label) {
  SetDlgItemTextW(dialog, IDYES, (L"&" + yes_label).c_str());
  SetDlgItemTextW(dialog, IDNO, (L"&" + no_label).c_str());
}

SIZE TextExtent(HWND control, std::wstring_view text, UINT format, LONG width) {
  const HDC context = GetDC(control);
  if (!context) return {};
  const HGDIOBJ previous =
      SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  RECT bounds{0, 0, width, 0};
  DrawTextW(context, text.data(), static_cast<int>(text.size()), &bounds, format | DT_CALCRECT);
  SelectObject(context, previous);
  ReleaseDC(control, context);
  return {Width(bounds), Height(bounds)};
}

}  // namespace zuleko::platform
