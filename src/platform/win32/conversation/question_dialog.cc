#include "platform/win32/conversation/question_dialog.h"

#include <algorithm>
#include <array>

#include "platform/win32/conversation/question_dialog_ids.h"

namespace zuleko::platform {
namespace {

// How a control follows the window's edges when the window is resized.
enum class Anchor { kTopLeft, kAllEdges, kBottomRight };

struct PlacedControl {
  int id;
  Anchor anchor;
  RECT in_template{};  // its place in the template's client area
};

struct QuestionDialog {
  const QuestionDialogTexts& texts;
  RECT work_area;
  DialogButtons buttons;
  std::array<PlacedControl, 4> controls{{{ZULEKO_QUESTION_ICON, Anchor::kTopLeft},
                                         {ZULEKO_QUESTION_TEXT, Anchor::kAllEdges},
                                         {IDYES, Anchor::kBottomRight},
                                         {IDNO, Anchor::kBottomRight}}};
  SIZE template_client{};
  SIZE smallest_window{};
};

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }

// Notes the template's layout, before the window is first resized.
void NoteTemplate(HWND dialog, QuestionDialog& state) {
  RECT client;
  GetClientRect(dialog, &client);
  state.template_client = {client.right, client.bottom};
  RECT window;
  GetWindowRect(dialog, &window);
  state.smallest_window = {Width(window), Height(window)};
  for (PlacedControl& control : state.controls) {
    RECT& place = control.in_template;
    GetWindowRect(GetDlgItem(dialog, control.id), &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  }
}

void Layout(HWND dialog, const QuestionDialog& state) {
  RECT client;
  GetClientRect(dialog, &client);
  const LONG grown_x = client.right - state.template_client.cx;
  const LONG grown_y = client.bottom - state.template_client.cy;
  HDWP positions = BeginDeferWindowPos(static_cast<int>(state.controls.size()));
  for (const PlacedControl& control : state.controls) {
    RECT place = control.in_template;
    if (control.anchor == Anchor::kAllEdges) {
      place.right += grown_x;
      place.bottom += grown_y;
    } else if (control.anchor == Anchor::kBottomRight) {
      OffsetRect(&place, grown_x, grown_y);
    }
    if (positions) {
      positions =
          DeferWindowPos(positions, GetDlgItem(dialog, control.id), nullptr, place.left, place.top,
                         Width(place), Height(place), SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (positions) EndDeferWindowPos(positions);
}

// The room the text takes in the text box's font, unwrapped.
SIZE TextExtent(HWND text_box, const std::wstring& text) {
  const HDC context = GetDC(text_box);
  if (!context) return {};
  const HGDIOBJ previous =
      SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text_box, WM_GETFONT, 0, 0)));
  RECT bounds{};
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &bounds,
            DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(context, previous);
  ReleaseDC(text_box, context);
  return {Width(bounds), Height(bounds)};
}

// Grows the window from the template's size by what the whole text needs, up
// to the work area, and centres it there.
void SizeToWorkArea(HWND dialog, const QuestionDialog& state) {
  const HWND text_box = GetDlgItem(dialog, ZULEKO_QUESTION_TEXT);
  const SIZE text = TextExtent(text_box, state.texts.text);
  RECT inside;  // the text box's client area: without its border and scroll bars
  GetClientRect(text_box, &inside);
  const DWORD margins = static_cast<DWORD>(SendMessageW(text_box, EM_GETMARGINS, 0, 0));
  // The text box's inner margins and a few pixels for the caret, so that the
  // whole text shows without scrolling when the screen has room for it.
  constexpr LONG kCaretRoom = 4;
  const LONG needed_x = text.cx + LOWORD(margins) + HIWORD(margins) + kCaretRoom - inside.right;
  const LONG needed_y = text.cy + kCaretRoom - inside.bottom;
  const LONG wanted_width = state.smallest_window.cx + std::max<LONG>(0, needed_x);
  const LONG wanted_height = state.smallest_window.cy + std::max<LONG>(0, needed_y);
  const RECT& area = state.work_area;
  const LONG width = std::min(wanted_width, Width(area));
  const LONG height = std::min(wanted_height, Height(area));
  SetWindowPos(dialog, nullptr, area.left + (Width(area) - width) / 2,
               area.top + (Height(area) - height) / 2, width, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK QuestionProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* state = reinterpret_cast<QuestionDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      state = reinterpret_cast<QuestionDialog*>(lparam);
      // Noted before the layout may run.
      NoteTemplate(dialog, *state);
      SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      SetWindowTextW(dialog, state->texts.caption.c_str());
      const bool question = state->buttons == DialogButtons::kYesNo;
      SendDlgItemMessageW(
          dialog, ZULEKO_QUESTION_ICON, STM_SETICON,
          reinterpret_cast<WPARAM>(LoadIconW(nullptr, question ? IDI_QUESTION : IDI_WARNING)), 0);
      if (question) {
        SetDlgItemTextW(dialog, IDYES, (L"&" + state->texts.yes_label).c_str());
        SetDlgItemTextW(dialog, IDNO, (L"&" + state->texts.no_label).c_str());
      } else {
        // One button, in the place of the last one, as in a message box.
        ShowWindow(GetDlgItem(dialog, IDYES), SW_HIDE);
        SetDlgItemTextW(dialog, IDNO, L"OK");
        SendMessageW(dialog, DM_SETDEFID, IDNO, 0);
      }
      // Beyond the 32K characters a text box takes by default.
      SendDlgItemMessageW(dialog, ZULEKO_QUESTION_TEXT, EM_SETLIMITTEXT, 0, 0);
      SetDlgItemTextW(dialog, ZULEKO_QUESTION_TEXT, state->texts.text.c_str());
      SizeToWorkArea(dialog, *state);
      SetFocus(GetDlgItem(dialog, question ? IDYES : IDNO));
      return FALSE;  // the focus is set
    }
    case WM_SIZE:
      // Both come while the window is made too, before WM_INITDIALOG.
      if (!state) return FALSE;
      Layout(dialog, *state);
      return TRUE;
    case WM_GETMINMAXINFO:
      if (!state) return FALSE;
      reinterpret_cast<MINMAXINFO*>(lparam)->ptMinTrackSize = {state->smallest_window.cx,
                                                               state->smallest_window.cy};
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDYES:
          EndDialog(dialog, IDYES);
          return TRUE;
        case IDNO:
        case IDCANCEL:  // Escape and the close box
          EndDialog(dialog, state->buttons == DialogButtons::kYesNo ? IDNO : IDOK);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace

INT_PTR ShowInScrollingDialog(HMODULE resources, const QuestionDialogTexts& texts,
                              const RECT& work_area, DialogButtons buttons) {
  QuestionDialog state{texts, work_area, buttons};
  return DialogBoxParamW(resources, MAKEINTRESOURCEW(ZULEKO_QUESTION_DIALOG), nullptr, QuestionProc,
                         reinterpret_cast<LPARAM>(&state));
}

}  // namespace zuleko::platform
