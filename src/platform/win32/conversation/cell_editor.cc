/*
 * Lays an edit box over one list cell as a child of the list, and hands the typed text with its
 * row to the callback when the edit is kept. Begin, the keys, the wheel and a lost focus all end
 * an edit through Finish, and a null box_ marks that none is open. BoxProc reaches the editor
 * through the pointer stored at subclassing, so the editor must outlive the box.
 */
#include "platform/win32/conversation/cell_editor.h"

#include <commctrl.h>

#include <utility>

namespace zuleko::platform {

void CellEditor::Begin(HWND list, int row, int column, const std::wstring& text) {
  // Must run before row_ and list_ are overwritten below: it reports and redraws the earlier
  // edit's row.
  Finish(true);
  ListView_EnsureVisible(list, row, FALSE);
  RECT cell{};
  if (!ListView_GetSubItemRect(list, row, column, LVIR_LABEL, &cell)) return;
  const HWND box = CreateWindowExW(
      0, L"EDIT", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell.left,
      cell.top, cell.right - cell.left, cell.bottom - cell.top, list, nullptr,
      reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(list, GWLP_HINSTANCE)), nullptr);
  if (!box) return;
  SendMessageW(box, WM_SETFONT, SendMessageW(list, WM_GETFONT, 0, 0), FALSE);
  SetWindowSubclass(box, BoxProc, 0, reinterpret_cast<DWORD_PTR>(this));
  box_ = box;
  list_ = list;
  row_ = row;
  SendMessageW(box, EM_SETSEL, 0, -1);
  SetFocus(box);
}

void CellEditor::Finish(bool keep) {
  if (!box_) return;
  // Forgotten before the box goes, so that the focus it loses on the way
  // ends nothing twice.
  const HWND box = std::exchange(box_, nullptr);
  const bool had_focus = GetFocus() == box;
  std::wstring text;
  if (keep) {
    // One more for the terminating null: for "abc" the buffer holds 4, GetWindowTextW returns 3,
    // and the second resize cuts the null off.
    text.resize(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1);
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
  }
  // Taken off before the focus moves and the box is destroyed, so that BoxProc sees neither.
  RemoveWindowSubclass(box, BoxProc, 0);
  if (had_focus) SetFocus(list_);
  DestroyWindow(box);
  if (keep) keep_(row_, text);
  ListView_RedrawItems(list_, row_, row_);
}

LRESULT CALLBACK CellEditor::BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                     DWORD_PTR self) {
  auto& editor = *reinterpret_cast<CellEditor*>(self);
  switch (message) {
    case WM_GETDLGCODE:
      // Every key, Enter and Escape too, which a dialog would take.
      return DefSubclassProc(box, message, wparam, lparam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
      if (wparam == VK_RETURN || wparam == VK_ESCAPE) {
        editor.Finish(wparam == VK_RETURN);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wparam == L'\r' || wparam == L'\x1b') return 0;  // no beep
      break;
    case WM_MOUSEWHEEL:
      // The list would scroll under the box: what was typed is kept first.
      editor.Finish(true);
      return 0;
    case WM_KILLFOCUS:
      if (editor.box_ == box) {
        // The edit control handles the loss first, because Finish destroys the box.
        const LRESULT result = DefSubclassProc(box, message, wparam, lparam);
        editor.Finish(true);
        return result;
      }
      break;
  }
  return DefSubclassProc(box, message, wparam, lparam);
}

}  // namespace zuleko::platform
