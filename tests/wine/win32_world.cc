// The file-system contract's world on Windows: the Win32 file system over a fresh
// folder in the system's temporary folder (under Wine, the prefix's), made
// and changed through the wide calls as a user's programs would.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/win32/files/win32_file_system.h"
#include "platform/win32/wide_text.h"
#include "tests/platform/file_system_contract.h"

namespace zuleko::platform::contract {
namespace {

std::string LastErrorText() { return SystemErrorText(GetLastError()); }

// Removes `path` and everything in it, read-only entries too.
void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW entry;
  const HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = entry.cFileName;
      if (name == L"." || name == L"..") continue;
      const std::wstring inner = path + L"\\" + name;
      SetFileAttributesW(inner.c_str(), FILE_ATTRIBUTE_NORMAL);
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        RemoveTree(inner);
      } else {
        DeleteFileW(inner.c_str());
      }
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  RemoveDirectoryW(path.c_str());
}

// A new, empty folder in the temporary folder; its full path.
std::wstring FreshFolder() {
  wchar_t temporary[MAX_PATH + 1];
  const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
  if (length == 0 || length > MAX_PATH) throw std::runtime_error("no temporary folder");
  const std::wstring stem = std::wstring(temporary, length) + L"zuleko-contract-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-";
  for (int attempt = 0;; ++attempt) {
    const std::wstring folder = stem + std::to_wstring(attempt);
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
      throw std::runtime_error("cannot make a folder to play in");
    }
  }
}

class Win32World : public World {
 public:
  Win32World() : folder_(FreshFolder()) {}
  ~Win32World() override {
    if (entered_from_) SetCurrentDirectoryW(entered_from_->c_str());
    RemoveTree(folder_);
  }

  FileSystem& files() override { return files_; }
  std::string Path(const std::string& name) const override {
    return *Narrow(folder_) + "\\" + name;
  }
  void MakeFile(const std::string& name, const std::string& content) override {
    const std::wstring path = Wide(Path(name));
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot make " << name << ": " << LastErrorText();
    DWORD written = 0;
    const bool whole =
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
        written == content.size();
    CloseHandle(file);
    EXPECT_TRUE(whole) << "cannot write " << name;
  }
  void MakeFolder(const std::string& name) override {
    if (name.empty()) return;  // the play folder is made with the world
    EXPECT_TRUE(CreateDirectoryW(Wide(Path(name)).c_str(), nullptr))
        << "cannot make " << name << ": " << LastErrorText();
  }
  std::string MakeHiddenFile(const std::string& name) override {
    MakeFile(name, "");
    SetAttributes(name, FILE_ATTRIBUTE_HIDDEN);
    return name;
  }
  std::string MakeHiddenFolder(const std::string& name) override {
    MakeFolder(name);
    SetAttributes(name, FILE_ATTRIBUTE_HIDDEN);
    return name;
  }
  // A junction needs a reparse buffer Wine does not keep on every file
  // system; the walk's refusal of reparse points is shown where it can be.
  bool MakeFolderLink(const std::string&, const std::string&) override { return false; }
  void MakeReadOnlyFile(const std::string& name, const std::string& content) override {
    MakeFile(name, content);
    SetAttributes(name, FILE_ATTRIBUTE_READONLY);
  }
  void EnterPlayFolder() override {
    if (!entered_from_) {
      const DWORD size = GetCurrentDirectoryW(0, nullptr);
      std::wstring current(size, L'\0');
      current.resize(GetCurrentDirectoryW(size, current.data()));
      entered_from_ = current;
    }
    ASSERT_TRUE(SetCurrentDirectoryW(folder_.c_str())) << LastErrorText();
  }
  // Windows refuses every control character in a name.
  bool NamesMayHoldLineBreaks() override { return false; }

 private:
  void SetAttributes(const std::string& name, DWORD attributes) {
    EXPECT_TRUE(SetFileAttributesW(Wide(Path(name)).c_str(), attributes))
        << "cannot set the attributes of " << name << ": " << LastErrorText();
  }

  Win32FileSystem files_;
  std::wstring folder_;
  std::optional<std::wstring> entered_from_;
};

INSTANTIATE_TEST_SUITE_P(Platforms, FileSystemContract,
                         ::testing::Values(WorldKind{
                             "Win32", [] { return std::unique_ptr<World>(new Win32World); }}),
                         WorldName());

}  // namespace
}  // namespace zuleko::platform::contract
