// The whole-file write of the Windows platform keeps its temporary file
// hidden while it exists, and the file that takes the name is not hidden.
// A second thread watches the folder while a large file is written.
// Usage: hidden_save_check.exe <an empty folder>; exit code 0 when all hold.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "platform/win32/files/win32_file_system.h"
#include "platform/win32/wide_text.h"

namespace {

struct Save {
  zuleko::platform::FileSystem* files = nullptr;
  std::string path;
  std::string bytes;
  std::atomic<bool> done{false};
  std::string error;
};

DWORD WINAPI WriteIt(void* argument) {
  Save& save = *static_cast<Save*>(argument);
  try {
    save.files->WriteWholeFile(save.path, save.bytes);
  } catch (const std::exception& error) {
    save.error = error.what();
  }
  save.done = true;
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::printf("usage: hidden_save_check <empty folder>\n");
    return 2;
  }
  const std::wstring folder = argv[1];
  zuleko::platform::Win32FileSystem files;
  Save save;
  save.files = &files;
  save.path = zuleko::platform::Narrow(folder).value() + "\\saved.txt";
  save.bytes.assign(64 << 20, 'x');
  const HANDLE writer = CreateThread(nullptr, 0, WriteIt, &save, 0, nullptr);
  if (writer == nullptr) return 1;

  // Every look at the folder that found the temporary file, and those that
  // found it hidden. Not all of them can: Wine gives a new file its
  // attributes a moment after making it, and the file is made visible just
  // before it takes the name. Without the attribute none would.
  int sightings = 0;
  int hidden_sightings = 0;
  while (!save.done) {
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) continue;
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L".." || name == L"saved.txt") continue;
      ++sightings;
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0) ++hidden_sightings;
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  WaitForSingleObject(writer, INFINITE);
  CloseHandle(writer);

  bool all_hold = save.error.empty();
  if (!all_hold) std::printf("the write failed: %s\n", save.error.c_str());
  if (sightings == 0) {
    std::printf("the temporary file was never seen\n");
    all_hold = false;
  } else if (hidden_sightings == 0) {
    std::printf("the temporary file was not hidden\n");
    all_hold = false;
  }
  const DWORD attributes = GetFileAttributesW((folder + L"\\saved.txt").c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_HIDDEN) != 0) {
    std::printf("the saved file is missing or hidden (attributes %lx)\n", attributes);
    all_hold = false;
  }
  std::printf("hidden save: the temporary file seen %d times, hidden %d times; %s\n", sightings,
              hidden_sightings, all_hold ? "all hold" : "FAILED");
  return all_hold ? 0 : 1;
}
