// Looks at a window of another program from the outside, as the tests need
// it: the work area, the window's place and class, and each control in it.
// Usage: window_probe.exe <caption> [<width> <height>]
// With a size, the window is first resized to it (as a user dragging its
// frame would). Prints, in UTF-8, one line each:
//   area <left> <top> <right> <bottom>
//   window <left> <top> <right> <bottom> <class>
//   keyboard <0|1>   (1 once the window is the foreground one and holds the
//                     keyboard focus: keys sent earlier may be lost)
//   control <class> <id> <visible 0|1> <left> <top> <right> <bottom> <text length> <text>
// with rectangles in screen pixels and the text cut at its first line end;
// the further lines of a static text (a message box's) follow, one each:
//   line <id> <text>
// and for a list view, its number of rows, the width inside its border and
// scroll bar, its headings with their widths, its first rows, the cells of a
// row separated by " | ", and, where its rows have check boxes, the numbers
// (from 0) of the rows not ticked:
//   items <id> <count> <inner width>
//   heading <id> <column> <width> <text>
//   row <id> <row> <cells>
//   unticked <id> <row>...
// Exit code 1 when no window has that caption.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::wstring TextOf(HWND window) {
  // WM_GETTEXT reads the text of a window in another process too.
  const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

// Memory in the process of `window`, for the messages that pass a pointer.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND window, std::size_t size) : size_(size) {
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (process_) {
      memory_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
  }
  ~RemoteBuffer() {
    if (memory_) VirtualFreeEx(process_, memory_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  void* address() const { return memory_; }
  bool Write(const void* data, std::size_t size) {
    return memory_ && WriteProcessMemory(process_, memory_, data, size, nullptr);
  }
  bool Read(void* data, std::size_t size) const {
    return memory_ && ReadProcessMemory(process_, memory_, data, size, nullptr);
  }

 private:
  std::size_t size_;
  HANDLE process_ = nullptr;
  void* memory_ = nullptr;
};

// The text of a list view's cell (`row` >= 0) or heading (`row` < 0).
std::wstring ListText(HWND list, int row, int column) {
  constexpr int kMostCharacters = 1024;
  // The item structure, then the text it points at.
  RemoteBuffer remote(list, sizeof(LVITEMW) + sizeof(HDITEMW) + kMostCharacters * sizeof(wchar_t));
  auto* base = static_cast<char*>(remote.address());
  if (!base) return L"?";
  wchar_t* remote_text = reinterpret_cast<wchar_t*>(base + sizeof(LVITEMW) + sizeof(HDITEMW));
  if (row >= 0) {
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = remote_text;
    item.cchTextMax = kMostCharacters;
    remote.Write(&item, sizeof item);
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(base));
  } else {
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = remote_text;
    item.cchTextMax = kMostCharacters;
    remote.Write(&item, sizeof item);
    SendMessageW(ListView_GetHeader(list), HDM_GETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(base));
  }
  std::vector<char> bytes(sizeof(LVITEMW) + sizeof(HDITEMW) + kMostCharacters * sizeof(wchar_t));
  if (!remote.Read(bytes.data(), bytes.size())) return L"?";
  const auto* copied =
      reinterpret_cast<const wchar_t*>(bytes.data() + sizeof(LVITEMW) + sizeof(HDITEMW));
  return std::wstring(copied, wcsnlen(copied, kMostCharacters));
}

void PrintList(HWND list) {
  const int id = GetDlgCtrlID(list);
  const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  const int columns =
      static_cast<int>(SendMessageW(ListView_GetHeader(list), HDM_GETITEMCOUNT, 0, 0));
  RECT inside;
  GetClientRect(list, &inside);
  std::printf("items %d %d %ld\n", id, rows, inside.right);
  for (int column = 0; column < columns; ++column) {
    std::printf("heading %d %d %d %s\n", id, column,
                static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0)),
                Utf8(ListText(list, -1, column)).c_str());
  }
  for (int row = 0; row < rows && row < 3; ++row) {
    std::wstring cells;
    for (int column = 0; column < columns; ++column) {
      cells += (column == 0 ? L"" : L" | ") + ListText(list, row, column);
    }
    std::printf("row %d %d %s\n", id, row, Utf8(cells).c_str());
  }
  if ((ListView_GetExtendedListViewStyle(list) & LVS_EX_CHECKBOXES) != 0) {
    std::printf("unticked %d", id);
    for (int row = 0; row < rows; ++row) {
      if (!ListView_GetCheckState(list, row)) std::printf(" %d", row);
    }
    std::printf("\n");
  }
}

void PrintRect(const char* what, const RECT& rect) {
  std::printf("%s %ld %ld %ld %ld", what, rect.left, rect.top, rect.right, rect.bottom);
}

BOOL CALLBACK PrintControl(HWND control, LPARAM) {
  RECT rect;
  GetWindowRect(control, &rect);
  const std::wstring text = TextOf(control);
  std::printf("control %s %d %d %ld %ld %ld %ld %zu %s\n", Utf8(ClassOf(control)).c_str(),
              GetDlgCtrlID(control), IsWindowVisible(control) ? 1 : 0, rect.left, rect.top,
              rect.right, rect.bottom, text.size(),
              Utf8(text.substr(0, text.find_first_of(L"\r\n"))).c_str());
  if (ClassOf(control) == L"SysListView32") PrintList(control);
  if (ClassOf(control) == L"Static") {
    for (std::size_t end = text.find(L'\n'); end != std::wstring::npos;) {
      const std::size_t start = end + 1;
      end = text.find(L'\n', start);
      std::wstring line = text.substr(start, end == std::wstring::npos ? end : end - start);
      if (!line.empty() && line.back() == L'\r') line.pop_back();
      std::printf("line %d %s\n", GetDlgCtrlID(control), Utf8(line).c_str());
    }
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2 && argc != 4) {
    std::printf("usage: window_probe <caption> [<width> <height>]\n");
    return 2;
  }
  const HWND window = FindWindowW(nullptr, argv[1]);
  if (window == nullptr) {
    std::printf("no window with that caption\n");
    return 1;
  }
  if (argc == 4) {
    SetWindowPos(window, nullptr, 0, 0, std::wcstol(argv[2], nullptr, 10),
                 std::wcstol(argv[3], nullptr, 10), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  PrintRect("area", area);
  std::printf("\n");
  RECT rect;
  GetWindowRect(window, &rect);
  PrintRect("window", rect);
  std::printf(" %s\n", Utf8(ClassOf(window)).c_str());
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  const bool takes_keys = GetForegroundWindow() == window &&
                          GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) &&
                          thread.hwndActive == window && thread.hwndFocus != nullptr &&
                          (thread.hwndFocus == window || IsChild(window, thread.hwndFocus));
  std::printf("keyboard %d\n", takes_keys ? 1 : 0);
  EnumChildWindows(window, PrintControl, 0);
  return 0;
}
