// Looks at a window of another program from the outside, as the tests need
// it: the work area, the window's place and class, and each control in it.
// Usage: window_probe.exe <caption> [<width> <height>]
// With a size, the window is first resized to it (as a user dragging its
// frame would). Prints, in UTF-8, one line each:
//   area <left> <top> <right> <bottom>
//   window <left> <top> <right> <bottom> <class>
//   control <class> <id> <visible 0|1> <left> <top> <right> <bottom> <text length> <text>
// with rectangles in screen pixels and the text cut at its first line end;
// the further lines of a static text (a message box's) follow, one each:
//   line <id> <text>
// Exit code 1 when no window has that caption.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
  EnumChildWindows(window, PrintControl, 0);
  return 0;
}
