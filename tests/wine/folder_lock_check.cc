// The Windows folder lock under Wine: a second lock on a folder, through any
// spelling of its path and from another process, is refused while the first
// is held and granted once it goes; other folders are never blocked.
// Usage: folder_lock_check.exe <new folder to play in>; exit code 0 when all hold.
// Started as folder_lock_check.exe /try <folder>, it only tries the lock:
// exit code 2 when it is refused, 3 when granted.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/win32/files/win32_file_system.h"
#include "platform/win32/wide_text.h"

namespace {

using zuleko::platform::FolderLock;
using zuleko::platform::Win32FileSystem;

int failures = 0;

void Expect(bool holds, const char* what) {
  if (holds) return;
  std::printf("failed: %s\n", what);
  ++failures;
}

// Another process of this program, trying to lock `folder`: true when refused.
bool RefusedToAnotherProcess(const std::wstring& self, const std::wstring& folder) {
  std::wstring command = L"\"" + self + L"\" /try \"" + folder + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::printf("cannot start a second process\n");
    return false;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return code == 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Win32FileSystem files;
  if (argc == 3 && std::wstring(argv[1]) == L"/try") {
    const auto lock = files.TryLockFolder(zuleko::platform::Narrow(argv[2]).value_or(""));
    return lock ? 3 : 2;
  }
  if (argc != 2) return 1;
  const std::wstring self = argv[0];
  const std::wstring base = argv[1];
  const std::wstring music = base + L"\\Music";
  const std::wstring other = base + L"\\Other";
  CreateDirectoryW(base.c_str(), nullptr);
  CreateDirectoryW(music.c_str(), nullptr);
  CreateDirectoryW(other.c_str(), nullptr);
  const auto narrow = [](const std::wstring& path) {
    return zuleko::platform::Narrow(path).value_or("");
  };
  const auto lock = [&](const std::wstring& path) { return files.TryLockFolder(narrow(path)); };

  std::unique_ptr<FolderLock> first = lock(music);
  Expect(first != nullptr, "a free folder is locked");
  Expect(lock(music) == nullptr, "a second lock is refused");
  std::wstring shouting = music;
  CharUpperBuffW(shouting.data(), static_cast<DWORD>(shouting.size()));
  Expect(lock(shouting + L"\\") == nullptr, "another spelling is refused");
  Expect(lock(other + L"\\..\\Music") == nullptr, "a spelling through .. is refused");
  Expect(RefusedToAnotherProcess(self, music), "another process is refused");
  Expect(lock(other) != nullptr, "another folder is free");
  first.reset();
  Expect(!RefusedToAnotherProcess(self, music), "another process gets it once released");
  Expect(lock(music) != nullptr, "free again once released");
  Expect(lock(base + L"\\Missing") != nullptr && lock(base + L"\\Missing") != nullptr,
         "a folder that cannot be opened guards nothing");

  RemoveDirectoryW(music.c_str());
  RemoveDirectoryW(other.c_str());
  RemoveDirectoryW(base.c_str());
  std::printf("%s\n", failures == 0 ? "all folder-lock checks hold" : "folder-lock checks failed");
  return failures == 0 ? 0 : 1;
}
