#include "platform/win32/files/system_path.h"

#include <windows.h>

#include <utility>

namespace zuleko::platform {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// "\\?\..." or "\\.\...", with either separator.
bool IsPrefixedForm(std::wstring_view path) {
  return path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
         (path[2] == L'?' || path[2] == L'.') && IsSeparator(path[3]);
}

}  // namespace

std::wstring ExtendedLengthForm(std::wstring_view full_path) {
  if (IsPrefixedForm(full_path)) return std::wstring(full_path);
  const bool unc = full_path.size() >= 2 && IsSeparator(full_path[0]) && IsSeparator(full_path[1]);
  std::wstring form = unc ? L"\\\\?\\UNC\\" : L"\\\\?\\";
  // After the UNC start, a separator there would be a doubled one.
  bool after_separator = unc;
  for (std::size_t at = unc ? 2 : 0; at < full_path.size(); ++at) {
    const wchar_t c = full_path[at];
    if (!IsSeparator(c)) {
      form += c;
      after_separator = false;
    } else if (!after_separator) {
      form += L'\\';
      after_separator = true;
    }
  }
  return form;
}

std::wstring SystemPath(const std::wstring& path) {
  if (IsPrefixedForm(path)) return path;
  // Both sizes count the closing NUL.
  const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (needed == 0 || needed <= MAX_PATH) return path;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return path;
  full.resize(length);
  return ExtendedLengthForm(full);
}

FolderSystemPaths::FolderSystemPaths(const std::wstring& folder) : folder_(folder) {
  const std::wstring asked = folder.empty() ? L"." : folder;
  const DWORD needed = GetFullPathNameW(asked.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(asked.c_str(), needed, full.data(), nullptr);
  if (length == 0 || length >= needed) return;
  full.resize(length);
  if (!IsSeparator(full.back())) full += L'\\';
  full_ = std::move(full);
}

std::wstring FolderSystemPaths::Child(std::wstring_view name) const {
  if (full_.empty()) {
    std::wstring path = folder_;
    if (!path.empty()) path += L'\\';
    return SystemPath(path.append(name));
  }
  std::wstring path = full_;
  path.append(name);
  // As SystemPath decides: the path as it is while its full form (this one)
  // is shorter than MAX_PATH with its closing NUL, else the long form.
  if (IsPrefixedForm(path) || path.size() < MAX_PATH) return path;
  return ExtendedLengthForm(path);
}

}  // namespace zuleko::platform
