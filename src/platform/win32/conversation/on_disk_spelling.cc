#include "platform/win32/conversation/on_disk_spelling.h"

#include <windows.h>

#include <cwctype>

#include "platform/win32/files/system_path.h"

namespace zuleko::platform {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The stored name of the entry at `path`, when there is one.
bool StoredName(const std::wstring& path, std::wstring& name) {
  WIN32_FIND_DATAW entry;
  const HANDLE find = FindFirstFileExW(SystemPath(path).c_str(), FindExInfoBasic, &entry,
                                       FindExSearchNameMatch, nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return false;
  FindClose(find);
  name = entry.cFileName;
  return true;
}

// A piece the system would read as something else than one entry's name.
bool IsLookedUp(const std::wstring& piece) {
  return piece != L"." && piece != L".." && piece.find_first_of(L"*?") == std::wstring::npos;
}

}  // namespace

std::wstring OnDiskSpelling(const std::wstring& path) {
  std::wstring spelled;
  std::size_t at = 0;
  if (path.size() >= 2 && path[1] == L':') {
    spelled = {static_cast<wchar_t>(std::towupper(path[0])), L':'};
    at = 2;
  } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    // \\server\share\ is kept as given: a share is no entry to look up.
    std::size_t separators = 0;
    while (at < path.size() && separators < 4) separators += IsSeparator(path[at++]) ? 1 : 0;
    spelled = path.substr(0, at);
  }
  while (at < path.size()) {
    if (IsSeparator(path[at])) {
      spelled += path[at++];
      continue;
    }
    std::size_t end = path.find_first_of(L"\\/", at);
    if (end == std::wstring::npos) end = path.size();
    std::wstring piece = path.substr(at, end - at);
    std::wstring stored;
    if (IsLookedUp(piece) && StoredName(spelled + piece, stored)) piece = stored;
    spelled += piece;
    at = end;
  }
  return spelled;
}

std::wstring OnDiskName(const std::wstring& folder, const std::wstring& name) {
  if (!IsLookedUp(name) || name.find_first_of(L"\\/:") != std::wstring::npos) return name;
  const bool joined = folder.empty() || IsSeparator(folder.back()) || folder.back() == L':';
  std::wstring stored;
  return StoredName(folder + (joined ? L"" : L"\\") + name, stored) ? stored : name;
}

}  // namespace zuleko::platform
