#include "platform/win32/conversation/rename_table_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/win32/conversation/cell_editor.h"
#include "platform/win32/conversation/on_disk_spelling.h"
#include "platform/win32/conversation/question_dialog_ids.h"
#include "platform/win32/conversation/resizable_dialog.h"
#include "platform/win32/wide_text.h"
#include "text/text_ops.h"

namespace zuleko::platform {
namespace {

// A line above the table breaks a word (a long folder) at this many
// characters; the text control wraps at blanks itself.
constexpr std::size_t kLongestUnbrokenWord = 100;

// The column of the new names, the one the user may type over.
constexpr int kNewNameColumn = 1;

struct TableDialog {
  std::wstring caption;
  std::wstring yes_label;
  std::wstring no_label;
  std::wstring select_all_label;
  std::wstring clear_all_label;
  std::wstring above;                  // the lines above the table
  std::vector<std::wstring> headings;  // one a column
  std::vector<std::wstring> cells;     // row by row, one a column
  // Per row: whether it is offered ticked, the new name it offers, the
  // mark that ends a folder's names, and the name the user typed over it.
  std::vector<bool> offered_ticked;
  std::vector<std::wstring> offered_names;
  std::vector<const wchar_t*> marks;
  std::vector<std::optional<std::wstring>> typed_names;
  std::vector<LONG> column_widths;  // each as wide as its widest text
  RECT work_area{};
  SIZE button{};              // the size of each button, as the template gives it
  LONG select_all_width = 0;  // the buttons that tick and untick every row
  LONG clear_all_width = 0;
  int margin = 0;
  int icon_size = 0;

  std::size_t Columns() const { return headings.size(); }
  std::size_t Rows() const { return Columns() == 0 ? 0 : cells.size() / Columns(); }
};

// The folder of the first row; empty when there is none.
std::string FirstFolder(const RenameQuestion& question) {
  if (question.rows.Count() == 0) return std::string();
  return std::string(question.rows.Row(0).folder);
}

// The table's texts, in UTF-16, folders and names spelled as on disk.
TableDialog MakeTable(const RenameQuestion& question, const RECT& work_area) {
  TableDialog table;
  table.caption = Wide(question.caption);
  table.yes_label = Wide(question.answers.yes_label);
  table.no_label = Wide(question.answers.no_label);
  table.select_all_label = Wide(question.answers.select_all_label);
  table.clear_all_label = Wide(question.answers.clear_all_label);
  table.work_area = work_area;
  const bool several_folders = question.several_folders;
  std::map<std::string, std::wstring, std::less<>> spelled_folders;
  const auto spelled = [&](std::string_view folder) -> const std::wstring& {
    auto found = spelled_folders.find(folder);
    if (found == spelled_folders.end()) {
      found = spelled_folders.emplace(std::string(folder), OnDiskSpelling(Wide(folder))).first;
    }
    return found->second;
  };

  std::wstring above = Wide(question.give_back);
  const std::string first_folder = FirstFolder(question);
  if (!several_folders && !first_folder.empty()) {
    const std::string_view folder = first_folder;
    const std::string shown = Narrow(spelled(folder)).value_or(std::string(folder));
    if (!above.empty()) above += L"\r\n";
    above +=
        Wide(text::BreakLongWords(question.columns.folder + ": " + shown, kLongestUnbrokenWord));
  }
  for (const std::string* line : {&question.count, &question.note}) {
    if (line->empty()) continue;
    if (!above.empty()) above += L"\r\n";
    above += Wide(*line);
  }
  table.above = above;

  table.headings = {Wide(question.columns.old_name), Wide(question.columns.new_name)};
  if (several_folders) table.headings.push_back(Wide(question.columns.folder));
  table.cells.reserve(question.rows.Count() * table.headings.size());
  for (std::size_t i = 0; i < question.rows.Count(); ++i) {
    const RenameRow row = question.rows.Row(i);
    const std::wstring& folder = spelled(row.folder);
    // A folder's own rename shows its names as Explorer's address bar ends
    // a folder.
    const wchar_t* mark = row.is_folder ? L"\\" : L"";
    table.cells.push_back(OnDiskName(folder, Wide(row.old_name)) + mark);
    // A row offered unticked says why beside its new name.
    std::wstring new_name = Wide(row.new_name);
    std::wstring shown = new_name + mark;
    if (!row.reason.empty()) shown += L"  (" + Wide(row.reason) + L")";
    table.cells.push_back(std::move(shown));
    if (several_folders) table.cells.push_back(folder);
    table.offered_ticked.push_back(row.ticked);
    table.offered_names.push_back(std::move(new_name));
    table.marks.push_back(mark);
  }
  table.typed_names.resize(table.Rows());
  return table;
}

// Takes a name typed over the row's new name: the cell shows it (the reason
// the offered name had no longer holds), and the row is ticked, since a name
// was given for it. Typing the offered name back forgets the correction.
void TakeTypedName(HWND list, TableDialog& table, int row, const std::wstring& typed) {
  const auto at = static_cast<std::size_t>(row);
  if (at >= table.Rows()) return;
  if (typed == table.offered_names[at]) {
    if (!table.typed_names[at]) return;
    table.typed_names[at].reset();
  } else {
    table.typed_names[at] = typed;
  }
  table.cells[at * table.Columns() + kNewNameColumn] = typed + table.marks[at];
  ListView_SetCheckState(list, row, TRUE);
}

// What the table came to on Yes: the rows unticked left out, and the names
// typed over in the rows ticked corrected.
RenameAnswer AnswerOfTable(HWND list, const TableDialog& table) {
  RenameAnswer answer;
  answer.yes = true;
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    if (!ListView_GetCheckState(list, static_cast<int>(row))) {
      answer.left_out.push_back(row);
    } else if (table.typed_names[row]) {
      answer.corrected.push_back({row, Narrow(*table.typed_names[row])});
    }
  }
  return answer;
}

// The height the lines above the table take at this width, in the text
// control's font.
LONG AboveHeight(HWND dialog, const TableDialog& table, LONG width) {
  if (table.above.empty()) return 0;
  return TextExtent(GetDlgItem(dialog, ZULEKO_TABLE_ABOVE), table.above,
                    DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX, std::max<LONG>(1, width))
      .cy;
}

// Widens the columns in proportion to their texts' widths so that together
// they fill the list's width, where it is wider than the texts need; in a
// narrower list each keeps its own width and the list scrolls.
void StretchColumns(HWND list, const TableDialog& table) {
  RECT inside;  // without the border and the vertical scroll bar
  GetClientRect(list, &inside);
  LONG needed = 0;
  for (const LONG width : table.column_widths) needed += width;
  const LONG room = std::max(needed, inside.right);
  LONG given = 0;
  for (std::size_t column = 0; column < table.column_widths.size(); ++column) {
    // The last column takes what the rounding leaves.
    const LONG width = column + 1 == table.column_widths.size()
                           ? room - given
                           : MulDiv(table.column_widths[column], room, std::max<LONG>(1, needed));
    ListView_SetColumnWidth(list, static_cast<int>(column), width);
    given += width;
  }
}

// Places every control in the client area: the icon and the lines above at
// the top, the buttons at the bottom right, the table in between.
void PlaceControls(HWND dialog, const TableDialog& table) {
  RECT client;
  GetClientRect(dialog, &client);
  const int m = table.margin;
  const LONG above_left = m + table.icon_size + m;
  const LONG above_width = std::max<LONG>(1, client.right - above_left - m);
  const LONG above_height = AboveHeight(dialog, table, above_width);
  const LONG list_top = m + std::max<LONG>(table.icon_size, above_height) + m;
  const LONG buttons_top = client.bottom - m - table.button.cy;
  const LONG list_height = std::max<LONG>(1, buttons_top - m - list_top);
  const auto place = [&](int id, LONG left, LONG top, LONG width, LONG height) {
    SetWindowPos(GetDlgItem(dialog, id), nullptr, left, top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  };
  place(ZULEKO_TABLE_ICON, m, m, table.icon_size, table.icon_size);
  place(ZULEKO_TABLE_ABOVE, above_left, m, above_width, above_height);
  place(ZULEKO_TABLE_LIST, m, list_top, std::max<LONG>(1, client.right - 2 * m), list_height);
  StretchColumns(GetDlgItem(dialog, ZULEKO_TABLE_LIST), table);
  const LONG no_left = client.right - m - table.button.cx;
  place(IDNO, no_left, buttons_top, table.button.cx, table.button.cy);
  place(IDYES, no_left - m / 2 - table.button.cx, buttons_top, table.button.cx, table.button.cy);
  place(ZULEKO_TABLE_SELECT_ALL, m, buttons_top, table.select_all_width, table.button.cy);
  place(ZULEKO_TABLE_CLEAR_ALL, m + table.select_all_width + m / 2, buttons_top,
        table.clear_all_width, table.button.cy);
  InvalidateRect(dialog, nullptr, TRUE);
}

// Makes the columns, each as wide as its widest text (the names' columns at
// most half the work area each; the first holds the check boxes too);
// returns the width they take together.
LONG MakeColumns(HWND list, TableDialog& table) {
  const LONG widest_name = std::max<LONG>(80, Width(table.work_area) / 2 - 2 * table.margin);
  constexpr int kPadding = 16;  // the list's own margins around a cell's text
  LONG total = 0;
  for (std::size_t column = 0; column < table.Columns(); ++column) {
    int width = ListView_GetStringWidth(list, table.headings[column].c_str());
    for (std::size_t row = 0; row < table.Rows(); ++row) {
      width = std::max(width, ListView_GetStringWidth(
                                  list, table.cells[row * table.Columns() + column].c_str()));
    }
    LONG shown = width + kPadding;
    if (column == 0) shown += GetSystemMetrics(SM_CXSMICON) + kPadding / 2;
    if (column < 2) shown = std::min(shown, widest_name);
    LVCOLUMNW heading{};
    heading.mask = LVCF_TEXT | LVCF_WIDTH;
    heading.pszText = const_cast<wchar_t*>(table.headings[column].c_str());
    heading.cx = static_cast<int>(shown);
    ListView_InsertColumn(list, static_cast<int>(column), &heading);
    table.column_widths.push_back(shown);
    total += shown;
  }
  return total;
}

// The size of the window that shows every column and row, and the lines
// above in full.
SIZE WindowForContent(HWND dialog, const TableDialog& table, LONG columns_width) {
  const HWND list = GetDlgItem(dialog, ZULEKO_TABLE_LIST);
  const int m = table.margin;
  const LONG scroll_bar = GetSystemMetrics(SM_CXVSCROLL);
  const LONG borders = 2 * GetSystemMetrics(SM_CXEDGE) + 4;
  const LONG client_width = 2 * m + columns_width + scroll_bar + borders;
  const DWORD view = ListView_ApproximateViewRect(list, -1, -1, static_cast<int>(table.Rows()));
  const LONG list_height = HIWORD(view) + GetSystemMetrics(SM_CYHSCROLL) + borders;
  const LONG above_width = std::max<LONG>(1, client_width - 3 * m - table.icon_size);
  const LONG above = std::max<LONG>(table.icon_size, AboveHeight(dialog, table, above_width));
  const LONG client_height = m + above + m + list_height + m + table.button.cy + m;

  RECT window;
  RECT client;
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  return {client_width + Width(window) - client.right,
          client_height + Height(window) - client.bottom};
}

void NoteTemplate(HWND dialog, TableDialog& table) {
  RECT button;
  GetWindowRect(GetDlgItem(dialog, IDYES), &button);
  table.button = {Width(button), Height(button)};
  RECT units{7, 0, 21, 0};  // a dialog's margin, an icon's width
  MapDialogRect(dialog, &units);
  table.margin = units.left;
  table.icon_size = std::max<int>(GetSystemMetrics(SM_CXICON), units.right);
  // The buttons that tick and untick every row are as wide as their labels
  // need, never narrower than Yes and No.
  const auto width_for = [&](int id, const std::wstring& label) {
    const LONG text =
        TextExtent(GetDlgItem(dialog, id), label, DT_SINGLELINE | DT_NOPREFIX).cx + 2 * units.left;
    return std::max(table.button.cx, text);
  };
  table.select_all_width = width_for(ZULEKO_TABLE_SELECT_ALL, table.select_all_label);
  table.clear_all_width = width_for(ZULEKO_TABLE_CLEAR_ALL, table.clear_all_label);
}

// Fills the list: a row a file, its texts read from the table when shown,
// its box ticked as offered. The boxes are set once every row is in (Wine
// gives a row inserted with its box ticked an empty box).
void FillRows(HWND list, const TableDialog& table) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  ListView_SetItemCount(list, static_cast<int>(table.Rows()));
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    item.pszText = LPSTR_TEXTCALLBACKW;
    ListView_InsertItem(list, &item);
  }
  ListView_SetCheckState(list, -1, TRUE);
  for (std::size_t row = 0; row < table.Rows(); ++row) {
    if (!table.offered_ticked[row]) ListView_SetCheckState(list, static_cast<int>(row), FALSE);
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

class TableContent final : public DialogContent {
 public:
  explicit TableContent(TableDialog& table)
      : table_(table), editor_([this](int row, const std::wstring& typed) {
          TakeTypedName(list_, table_, row, typed);
        }) {}

  // The answer on Yes; valid once the dialog has closed with it.
  const RenameAnswer& Answer() const { return answer_; }

  SIZE Open(HWND dialog, SIZE) override {
    NoteTemplate(dialog, table_);
    SetWindowTextW(dialog, table_.caption.c_str());
    SendDlgItemMessageW(dialog, ZULEKO_TABLE_ICON, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_QUESTION)), 0);
    LabelAnswerButtons(dialog, table_.yes_label, table_.no_label);
    SetDlgItemTextW(dialog, ZULEKO_TABLE_SELECT_ALL, table_.select_all_label.c_str());
    SetDlgItemTextW(dialog, ZULEKO_TABLE_CLEAR_ALL, table_.clear_all_label.c_str());
    SetDlgItemTextW(dialog, ZULEKO_TABLE_ABOVE, table_.above.c_str());
    list_ = GetDlgItem(dialog, ZULEKO_TABLE_LIST);
    // Check boxes before any row, which then take their state as made.
    ListView_SetExtendedListViewStyle(list_,
                                      LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES);
    const LONG columns_width = MakeColumns(list_, table_);
    FillRows(list_, table_);
    ListView_SetItemState(list_, 0, LVIS_FOCUSED, LVIS_FOCUSED);
    return WindowForContent(dialog, table_, columns_width);
  }

  void Layout(HWND dialog) override {
    editor_.Finish(true);  // the cell moves
    PlaceControls(dialog, table_);
  }

  void Closing(HWND, INT_PTR answer) override {
    editor_.Finish(answer == IDYES);
    if (answer == IDYES) answer_ = AnswerOfTable(list_, table_);
  }

  bool Handle(HWND, UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED &&
        (LOWORD(wparam) == ZULEKO_TABLE_SELECT_ALL || LOWORD(wparam) == ZULEKO_TABLE_CLEAR_ALL)) {
      editor_.Finish(true);
      ListView_SetCheckState(list_, -1, LOWORD(wparam) == ZULEKO_TABLE_SELECT_ALL);
      return true;
    }
    if (message != WM_NOTIFY) return false;
    auto* header = reinterpret_cast<NMHDR*>(lparam);
    if (header->idFrom != ZULEKO_TABLE_LIST) return false;
    switch (header->code) {
      case LVN_GETDISPINFOW:
        ShowCell(reinterpret_cast<NMLVDISPINFOW*>(lparam)->item);
        return true;
      case LVN_KEYDOWN:
        // F2 types over the new name of the row with the focus, as in Explorer.
        if (reinterpret_cast<NMLVKEYDOWN*>(lparam)->wVKey == VK_F2) {
          EditNewName(ListView_GetNextItem(list_, -1, LVNI_FOCUSED));
        }
        return true;
      case NM_DBLCLK:
        EditNewName(reinterpret_cast<NMITEMACTIVATE*>(lparam)->iItem);
        return true;
      case LVN_BEGINSCROLL:
        editor_.Finish(true);  // the cell moves
        return true;
    }
    return false;
  }

 private:
  // The list holds no texts of its own: each cell is read from the table.
  void ShowCell(LVITEMW& item) const {
    const auto row = static_cast<std::size_t>(item.iItem);
    const auto column = static_cast<std::size_t>(item.iSubItem);
    if ((item.mask & LVIF_TEXT) != 0 && row < table_.Rows() && column < table_.Columns()) {
      item.pszText = const_cast<wchar_t*>(table_.cells[row * table_.Columns() + column].c_str());
    }
  }

  void EditNewName(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= table_.Rows()) return;
    const auto at = static_cast<std::size_t>(row);
    editor_.Begin(list_, row, kNewNameColumn,
                  table_.typed_names[at].value_or(table_.offered_names[at]));
  }

  TableDialog& table_;
  HWND list_ = nullptr;
  CellEditor editor_;
  RenameAnswer answer_;
};

}  // namespace

INT_PTR AskInRenameTable(HMODULE resources, const RenameQuestion& question, const RECT& work_area,
                         RenameAnswer& answer) {
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  TableDialog table = MakeTable(question, work_area);
  TableContent content(table);
  const INT_PTR button =
      ShowResizableDialog(resources, ZULEKO_TABLE_DIALOG, work_area, IDNO, content);
  answer = button == IDYES ? content.Answer() : RenameAnswer{};
  return button;
}

}  // namespace zuleko::platform
