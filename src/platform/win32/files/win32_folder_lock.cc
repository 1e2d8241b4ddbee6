// The advisory folder lock of the Windows platform: a named kernel object
// whose name comes from the folder's final path, as the file system resolves
// it (through any spelling, short 8.3 names and junctions), lower-cased; where
// the system cannot tell that path (Wine, for one longer than MAX_PATH), from
// the folder's volume and file index, which name it as surely.
//
// The object exists exactly while a handle to it is open, so finding it there
// on creation means another holder has the folder. The system removes it
// with its last handle: a run that is killed leaves no lock behind, and
// nothing is written into the folder, so a read-only one is locked as well.
// Not LockFileEx: it locks bytes of a file, and a folder has none, so it
// would need a lock file of ours in the user's folder. Not the ownership of a
// mutex either: the owning thread may take a mutex again, and the lock must
// refuse a second taker in the same process too.
//
// The name lives in the session's namespace: runs started by one user on one
// desktop are kept apart, runs in other sessions are not. It holds a 64-bit
// hash of the path, since object names may not hold "\" and are limited in
// length; two folders sharing a hash would only keep each other's runs apart.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/win32/files/system_path.h"
#include "platform/win32/files/win32_file_system.h"
#include "platform/win32/wide_text.h"

namespace zuleko::platform {
namespace {

class KernelObjectLock : public FolderLock {
 public:
  // Holds `object` open; nullptr guards nothing.
  explicit KernelObjectLock(HANDLE object) : object_(object) {}
  KernelObjectLock(const KernelObjectLock&) = delete;
  KernelObjectLock& operator=(const KernelObjectLock&) = delete;
  ~KernelObjectLock() override {
    if (object_ != nullptr) CloseHandle(object_);
  }

 private:
  HANDLE object_;
};

// The folder's path as the file system resolves it, or else its identity on
// its volume; nothing when it cannot be opened as a folder.
std::optional<std::wstring> FinalFolderPath(const std::wstring& folder) {
  // No access asked and every kind of sharing given: only its identity is read.
  const HANDLE handle =
      CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::wstring> path;
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(handle, &information) &&
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    const DWORD needed = GetFinalPathNameByHandleW(handle, nullptr, 0, 0);
    std::wstring buffer(needed, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(handle, buffer.data(), needed, 0);
    if (needed != 0 && length != 0 && length < needed) {
      path = buffer.substr(0, length);
    } else {
      // No path has this form, so an identity never meets a path.
      path = L"|" + std::to_wstring(information.dwVolumeSerialNumber) + L"|" +
             std::to_wstring(information.nFileIndexHigh) + L"|" +
             std::to_wstring(information.nFileIndexLow);
    }
  }
  CloseHandle(handle);
  return path;
}

std::wstring LockObjectName(std::wstring path) {
  CharLowerBuffW(path.data(), static_cast<DWORD>(path.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const wchar_t unit : path) {
    hash = (hash ^ static_cast<std::uint16_t>(unit)) * 1099511628211ull;
  }
  std::wstring name = L"Local\\ZuLeKo-folder-";
  for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789abcdef"[(hash >> shift) & 0xF];
  return name;
}

}  // namespace

std::unique_ptr<FolderLock> Win32FileSystem::TryLockFolder(const std::string& folder) {
  // The long form, so that a folder deeper than MAX_PATH is held as well.
  const std::optional<std::wstring> path =
      FinalFolderPath(SystemPath(Wide(folder.empty() ? "." : folder)));
  if (!path) return std::make_unique<KernelObjectLock>(nullptr);
  const HANDLE object = CreateMutexW(nullptr, FALSE, LockObjectName(*path).c_str());
  // Made by a holder whose rights keep us from opening it: held all the same.
  if (object == nullptr && GetLastError() == ERROR_ACCESS_DENIED) return nullptr;
  if (object != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(object);
    return nullptr;
  }
  return std::make_unique<KernelObjectLock>(object);
}

}  // namespace zuleko::platform
