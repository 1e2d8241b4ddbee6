#include "platform/win32/conversation/question_dialog.h"

#include <algorithm>
#include <array>

#include "platform/win32/conversation/question_dialog_ids.h"
#include "platform/win32/conversation/resizable_dialog.h"

namespace zuleko::platform {
namespace {

// How a control follows the window's edges when the window is resized.
enum class Anchor { kTopLeft, kAllEdges, kBottomRight };

struct PlacedControl {
  int id;
  Anchor anchor;
  RECT in_template{};  // its place in the template's client area
};

class QuestionDialog final : public DialogContent {
 public:
  QuestionDialog(const QuestionDialogTexts& texts, DialogButtons buttons)
      : texts_(texts), buttons_(buttons) {}

  SIZE Open(HWND dialog, SIZE template_window) override {
    NoteTemplate(dialog);
    SetWindowTextW(dialog, texts_.caption.c_str());
    const bool question = buttons_ == DialogButtons::kYesNo;
    SendDlgItemMessageW(
        dialog, ZULEKO_QUESTION_ICON, STM_SETICON,
        reinterpret_cast<WPARAM>(LoadIconW(nullptr, question ? IDI_QUESTION : IDI_WARNING)), 0);
    if (question) {
      LabelAnswerButtons(dialog, texts_.yes_label, texts_.no_label);
    } else {
      // One button, in the place of the last one, as in a message box.
      ShowWindow(GetDlgItem(dialog, IDYES), SW_HIDE);
      SetDlgItemTextW(dialog, IDNO, L"OK");
      SendMessageW(dialog, DM_SETDEFID, IDNO, 0);
    }
    // Beyond the 32K characters a text box takes by default.
    SendDlgItemMessageW(dialog, ZULEKO_QUESTION_TEXT, EM_SETLIMITTEXT, 0, 0);
    SetDlgItemTextW(dialog, ZULEKO_QUESTION_TEXT, texts_.text.c_str());
    return WindowForWholeText(dialog, template_window);
  }

  void Layout(HWND dialog) override {
    RECT client;
    GetClientRect(dialog, &client);
    const LONG grown_x = client.right - template_client_.cx;
    const LONG grown_y = client.bottom - template_client_.cy;
    HDWP positions = BeginDeferWindowPos(static_cast<int>(controls_.size()));
    for (const PlacedControl& control : controls_) {
      RECT place = control.in_template;
      if (control.anchor == Anchor::kAllEdges) {
        place.right += grown_x;
        place.bottom += grown_y;
      } else if (control.anchor == Anchor::kBottomRight) {
        OffsetRect(&place, grown_x, grown_y);
      }
      if (positions) {
        positions =
            DeferWindowPos(positions, GetDlgItem(dialog, control.id), nullptr, place.left,
                           place.top, Width(place), Height(place), SWP_NOZORDER | SWP_NOACTIVATE);
      }
    }
    if (positions) EndDeferWindowPos(positions);
  }

 private:
  // Notes the template's layout, before the window is first resized.
  void NoteTemplate(HWND dialog) {
    RECT client;
    GetClientRect(dialog, &client);
    template_client_ = {client.right, client.bottom};
    for (PlacedControl& control : controls_) {
      RECT& place = control.in_template;
      GetWindowRect(GetDlgItem(dialog, control.id), &place);
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    }
  }

  // The template's window grown by what the whole text needs, unwrapped.
  SIZE WindowForWholeText(HWND dialog, SIZE template_window) const {
    const HWND text_box = GetDlgItem(dialog, ZULEKO_QUESTION_TEXT);
    const SIZE text = TextExtent(text_box, texts_.text, DT_NOPREFIX | DT_EXPANDTABS);
    RECT inside;  // the text box's client area: without its border and scroll bars
    GetClientRect(text_box, &inside);
    const DWORD margins = static_cast<DWORD>(SendMessageW(text_box, EM_GETMARGINS, 0, 0));
    // The text box's inner margins and a few pixels for the caret, so that the
    // whole text shows without scrolling when the screen has room for it.
    constexpr LONG kCaretRoom = 4;
    const LONG needed_x = text.cx + LOWORD(margins) + HIWORD(margins) + kCaretRoom - inside.right;
    const LONG needed_y = text.cy + kCaretRoom - inside.bottom;
    return {template_window.cx + std::max<LONG>(0, needed_x),
            template_window.cy + std::max<LONG>(0, needed_y)};
  }

  const QuestionDialogTexts& texts_;
  DialogButtons buttons_;
  std::array<PlacedControl, 4> controls_{{{ZULEKO_QUESTION_ICON, Anchor::kTopLeft},
                                          {ZULEKO_QUESTION_TEXT, Anchor::kAllEdges},
                                          {IDYES, Anchor::kBottomRight},
                                          {IDNO, Anchor::kBottomRight}}};
  SIZE template_client_{};
};

}  // namespace

INT_PTR ShowInScrollingDialog(HMODULE resources, const QuestionDialogTexts& texts,
                              const RECT& work_area, DialogButtons buttons) {
  QuestionDialog dialog(texts, buttons);
  return ShowResizableDialog(resources, ZULEKO_QUESTION_DIALOG, work_area,
                             buttons == DialogButtons::kYesNo ? IDNO : IDOK, dialog);
}

}  // namespace zuleko::platform
