#include "platform/win32/conversation/rename_table_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

struct TableDialog {
  std::wstring caption;
  std::wstring yes_label;
  std::wstring no_label;
  std::wstring above;                  // the lines above the table
  std::vector<std::wstring> headings;  // one a column
  std::vector<std::wstring> cells;     // row by row, one a column
  std::vector<LONG> column_widths;     // each as wide as its widest text
  RECT work_area{};
  SIZE button{};  // the size of each button, as the template gives it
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
    // The table offers no choice of rows: a row that will be left out says
    // why beside its new name.
    std::wstring new_name = Wide(row.new_name) + mark;
    if (!row.reason.empty()) new_name += L"  (" + Wide(row.reason) + L")";
    table.cells.push_back(std::move(new_name));
    if (several_folders) table.cells.push_back(folder);
  }
  return table;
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
  InvalidateRect(dialog, nullptr, TRUE);
}

// Makes the columns, each as wide as its widest text (the names' columns at
// most half the work area each); returns the width they take together.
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
}

class TableContent final : public DialogContent {
 public:
  explicit TableContent(TableDialog& table) : table_(table) {}

  SIZE Open(HWND dialog, SIZE) override {
    NoteTemplate(dialog, table_);
    SetWindowTextW(dialog, table_.caption.c_str());
    SendDlgItemMessageW(dialog, ZULEKO_TABLE_ICON, STM_SETICON,
                        reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_QUESTION)), 0);
    LabelAnswerButtons(dialog, table_.yes_label, table_.no_label);
    SetDlgItemTextW(dialog, ZULEKO_TABLE_ABOVE, table_.above.c_str());
    const HWND list = GetDlgItem(dialog, ZULEKO_TABLE_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const LONG columns_width = MakeColumns(list, table_);
    ListView_SetItemCountEx(list, static_cast<int>(table_.Rows()), 0);
    return WindowForContent(dialog, table_, columns_width);
  }

  void Layout(HWND dialog) override { PlaceControls(dialog, table_); }

  bool Handle(HWND, UINT message, WPARAM, LPARAM lparam) override {
    if (message != WM_NOTIFY) return false;
    auto* header = reinterpret_cast<NMHDR*>(lparam);
    if (header->idFrom != ZULEKO_TABLE_LIST || header->code != LVN_GETDISPINFOW) return false;
    // The list holds no texts of its own: each cell is read from here.
    LVITEMW& item = reinterpret_cast<NMLVDISPINFOW*>(lparam)->item;
    const auto row = static_cast<std::size_t>(item.iItem);
    const auto column = static_cast<std::size_t>(item.iSubItem);
    if ((item.mask & LVIF_TEXT) != 0 && row < table_.Rows() && column < table_.Columns()) {
      item.pszText = const_cast<wchar_t*>(table_.cells[row * table_.Columns() + column].c_str());
    }
    return true;
  }

 private:
  TableDialog& table_;
};

}  // namespace

INT_PTR AskInRenameTable(HMODULE resources, const RenameQuestion& question, const RECT& work_area) {
  INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
  TableDialog table = MakeTable(question, work_area);
  TableContent content(table);
  return ShowResizableDialog(resources, ZULEKO_TABLE_DIALOG, work_area, IDNO, content);
}

}  // namespace zuleko::platform
