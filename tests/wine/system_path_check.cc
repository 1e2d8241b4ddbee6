// The form in which the Windows platform hands paths to the file calls: as
// given while short, and beyond MAX_PATH the extended-length form of the
// full path, which the system takes literally, so that separators, "." and
// ".." must already be resolved in it.
// Usage: system_path_check.exe <a folder to work in>; exit code 0 when all hold.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/files/system_path.h"

namespace {

using zuleko::platform::ExtendedLengthForm;
using zuleko::platform::FolderSystemPaths;
using zuleko::platform::SystemPath;

std::string Shown(const std::wstring& path) {
  std::string shown;
  for (wchar_t c : path) shown += c < 0x80 ? static_cast<char>(c) : '?';
  return shown;
}

bool Expect(const char* what, const std::wstring& got, const std::wstring& expected) {
  if (got == expected) return true;
  std::printf("%s:\n  got      %s\n  expected %s\n", what, Shown(got).c_str(),
              Shown(expected).c_str());
  return false;
}

std::wstring Repeated(const std::wstring& piece, int times) {
  std::wstring text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("usage: system_path_check <folder>\n");
    return 2;
  }
  bool all_hold = true;
  struct Case {
    const char* what;
    std::wstring full;
    std::wstring expected;
  };
  const Case forms[] = {
      {"a drive path", L"C:\\a\\b.mp3", L"\\\\?\\C:\\a\\b.mp3"},
      {"slashes and doubled separators", L"C:/a//b\\\\c/", L"\\\\?\\C:\\a\\b\\c\\"},
      {"a share", L"\\\\server\\share\\b.mp3", L"\\\\?\\UNC\\server\\share\\b.mp3"},
      {"a share with slashes", L"//server//share/b.mp3", L"\\\\?\\UNC\\server\\share\\b.mp3"},
      {"the long form already", L"\\\\?\\C:\\a", L"\\\\?\\C:\\a"},
      {"a device", L"\\\\.\\COM1", L"\\\\.\\COM1"},
  };
  for (const Case& form : forms) {
    all_hold = Expect(form.what, ExtendedLengthForm(form.full), form.expected) && all_hold;
  }

  // 30 names of 9 letters: 300 characters of folders.
  const std::wstring folders = Repeated(L"abcdefghi\\", 30);
  const Case paths[] = {
      {"a short path, as given", L"C:/a//b\\..\\c", L"C:/a//b\\..\\c"},
      {"a long path", L"C:\\" + folders + L"x.mp3", L"\\\\?\\C:\\" + folders + L"x.mp3"},
      {"a long path to be resolved", L"C:/" + Repeated(L"abcdefghi//", 30) + L"skip/./../x.mp3",
       L"\\\\?\\C:\\" + folders + L"x.mp3"},
      {"a long path on a share", L"\\\\server\\share\\" + folders + L"x.mp3",
       L"\\\\?\\UNC\\server\\share\\" + folders + L"x.mp3"},
      {"a long path in the long form", L"\\\\?\\C:\\" + folders, L"\\\\?\\C:\\" + folders},
  };
  for (const Case& path : paths) {
    all_hold = Expect(path.what, SystemPath(path.full), path.expected) && all_hold;
  }

  // A short relative path whose full form is long: what counts is the length
  // the system sees.
  if (!SetCurrentDirectoryW(argv[1])) {
    std::printf("cannot enter the folder (%lu)\n", GetLastError());
    return 1;
  }
  wchar_t current[MAX_PATH];
  const DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
  const std::wstring name(MAX_PATH - length, L'n');
  all_hold = Expect("a relative name made long by the current folder", SystemPath(name),
                    ExtendedLengthForm(std::wstring(current, length) + L"\\" + name)) &&
             all_hold;
  all_hold = Expect("a short relative name", SystemPath(L"x.mp3"), L"x.mp3") && all_hold;

  // A folder's entries, its full path found once: each named as SystemPath
  // names the joined path, short or long, whatever form the folder is given in.
  const std::wstring here(current, length);
  const std::wstring long_name(MAX_PATH, L'n');
  struct FolderCase {
    const char* what;
    std::wstring folder;
    std::wstring name;
    std::wstring expected;
  };
  const FolderCase children[] = {
      {"the current folder's short entry", L"", L"x.mp3", here + L"\\x.mp3"},
      {"the current folder's long entry", L"", long_name,
       ExtendedLengthForm(here + L"\\" + long_name)},
      {"a root's entry", L"C:\\", L"x.mp3", L"C:\\x.mp3"},
      {"a deep folder's entry", L"C:\\" + folders, L"x.mp3", L"\\\\?\\C:\\" + folders + L"x.mp3"},
      {"a folder in the long form", L"\\\\?\\C:\\a", L"x.mp3", L"\\\\?\\C:\\a\\x.mp3"},
  };
  for (const FolderCase& child : children) {
    all_hold =
        Expect(child.what, FolderSystemPaths(child.folder).Child(child.name), child.expected) &&
        all_hold;
  }

  std::printf(all_hold ? "system paths: all hold\n" : "system paths: FAILED\n");
  return all_hold ? 0 : 1;
}
