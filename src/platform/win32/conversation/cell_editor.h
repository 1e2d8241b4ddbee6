// Typing over one cell of a list view in place, as Explorer renames a file:
// an edit box over the cell holds its text, all of it selected. Enter, or
// the focus leaving the box, keeps what was typed; Escape drops it. The box
// takes Enter and Escape itself, so that in a dialog they end the typing,
// not the dialog.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_CELL_EDITOR_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_CELL_EDITOR_H_

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

namespace zuleko::platform {

class CellEditor {
 public:
  // Told the row and the text typed whenever an edit is kept.
  using Keep = std::function<void(int row, const std::wstring& text)>;

  explicit CellEditor(Keep keep) : keep_(std::move(keep)) {}
  CellEditor(const CellEditor&) = delete;
  CellEditor& operator=(const CellEditor&) = delete;
  ~CellEditor() { Finish(false); }

  // Opens the box over the cell `column` of `row` in `list` (shown first if
  // it lies out of sight), holding `text`. An edit already open is kept first.
  void Begin(HWND list, int row, int column, const std::wstring& text);
  // Ends an edit under way, keeping what was typed or dropping it; nothing
  // when none is.
  void Finish(bool keep);
  bool Editing() const { return box_ != nullptr; }
  // The edit box while it is open, for the tests that type into it.
  HWND Box() const { return box_; }

 private:
  static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                  DWORD_PTR self);

  Keep keep_;
  HWND box_ = nullptr;
  HWND list_ = nullptr;
  int row_ = -1;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_CELL_EDITOR_H_
