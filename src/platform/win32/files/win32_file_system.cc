// The file-system services of the Windows platform, all through the wide
// calls: paths go to the system as UTF-16 (always exact from CP1251), in the
// extended-length form when they are too long for the plain one, and names
// come back only when they have an exact CP1251 form.
#include "platform/win32/files/win32_file_system.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "platform/letter_case_move.h"
#include "platform/temporary_names.h"
#include "platform/win32/files/system_path.h"
#include "platform/win32/wide_text.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

// The volume-label attribute: no longer in the headers, still passed over.
constexpr DWORD kVolumeLabelAttribute = 0x8;
constexpr DWORD kNotAPlainFile = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                 kVolumeLabelAttribute | FILE_ATTRIBUTE_DIRECTORY;
// A folder a walk passes over: hidden and system ones, and links (junctions,
// symbolic links), which are never followed.
constexpr DWORD kNotAWalkedFolder =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_REPARSE_POINT;
// An existing file the whole-file write refuses to replace, as a plain
// CreateFile over it would.
constexpr DWORD kNotToBeReplaced =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using FileHandle = std::unique_ptr<void, HandleCloser>;

struct FindCloser {
  void operator()(HANDLE handle) const { FindClose(handle); }
};
using FindHandle = std::unique_ptr<void, FindCloser>;

FileHandle OwnHandle(HANDLE handle) {
  return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

FindHandle FindFirst(const std::wstring& pattern, WIN32_FIND_DATAW& entry) {
  // The basic level skips the short 8.3 alias, which the program never uses.
  HANDLE find =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
  return FindHandle(find == INVALID_HANDLE_VALUE ? nullptr : find);
}

// A path of the program's (CP1251) as the file calls take it.
std::wstring SystemForm(const std::string& path) { return SystemPath(Wide(path)); }

[[noreturn]] void Fail(FileOperation operation, const std::string& path, DWORD error) {
  throw FileError(operation, path, SystemErrorText(error));
}

// The path up to and including its last separator, as the file system reads
// it ("/" counts there, unlike in the program's own rules).
std::wstring FolderPrefix(const std::wstring& path) {
  const std::size_t last = path.find_last_of(L"\\/:");
  return last == std::wstring::npos ? std::wstring() : path.substr(0, last + 1);
}

// The path with its last piece spelled as the existing entry stores it, so
// that replacing a file keeps its name's letter case.
// Only the last piece is looked at for wildcards: the long form's "\\?\"
// prefix holds a "?" too.
std::wstring AsStored(const std::wstring& path) {
  const std::wstring folder = FolderPrefix(path);
  if (path.find_first_of(L"*?", folder.size()) != std::wstring::npos) return path;
  WIN32_FIND_DATAW entry;
  if (!FindFirst(path, entry)) return path;
  return folder + entry.cFileName;
}

RenameResult RenameResultOf(DWORD error) {
  switch (error) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return RenameResult::kTargetExists;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return RenameResult::kSourceMissing;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
      return RenameResult::kNameTooLong;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return RenameResult::kNotPermitted;
    default:
      return RenameResult::kFailed;
  }
}

// Moves without replacing, and makes sure a letter-case change took. False
// with the system's error code set when the move did not happen.
bool MoveCaseAware(const std::wstring& wide_from, const std::wstring& wide_to,
                   std::string_view from, std::string_view to) {
  // Without MOVEFILE_REPLACE_EXISTING an existing target is never replaced.
  if (!MoveFileW(wide_from.c_str(), wide_to.c_str())) return false;
  if (!IsLetterCaseChange(from, to) || AsStored(wide_to) == wide_to) return true;
  // Some file systems (Wine's, over a case-sensitive one) report a new name
  // that differs only in letter case as given and keep the old one.
  const std::wstring folder = FolderPrefix(wide_from);
  const std::wstring stopover = folder + LetterCaseStopover(wide_from.substr(folder.size()));
  return MoveThroughStopover(wide_from, stopover, wide_to,
                             [](const std::wstring& a, const std::wstring& b) {
                               return MoveFileW(a.c_str(), b.c_str()) != 0;
                             });
}

// Moves `wide_from` to `wide_to` (both as the file calls take them) without
// replacing; `from` and `to` are the same paths, or names, in the program's
// form.
RenameResult RenameSystemPaths(const std::wstring& wide_from, const std::wstring& wide_to,
                               std::string_view from, std::string_view to) {
  if (MoveCaseAware(wide_from, wide_to, from, to)) return RenameResult::kRenamed;
  const DWORD error = GetLastError();
  // "Not found" may mean the new name's folder as well as the file.
  const bool source_there = GetFileAttributesW(wide_from.c_str()) != INVALID_FILE_ATTRIBUTES;
  if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) && source_there) {
    return RenameResult::kFailed;
  }
  return RenameResultOf(error);
}

// What the system tells of the entry at `system_path` itself (a link not
// followed); nothing when it cannot be opened.
std::optional<BY_HANDLE_FILE_INFORMATION> InformationOf(const std::wstring& system_path) {
  const FileHandle handle = OwnHandle(
      CreateFileW(system_path.c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!handle || !GetFileInformationByHandle(handle.get(), &information)) return std::nullopt;
  return information;
}

// A handle on the folder at `system_path` (as the file calls take it) that
// does not follow a reparse point standing there (a junction, a symbolic
// link), with who the folder is; null when it does not open or is no plain
// folder.
struct HeldFolder {
  FileHandle handle;
  FolderIdentity identity;
  FolderProblem problem = FolderProblem::kFailed;
};

FolderProblem FolderProblemOfError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return FolderProblem::kMissing;
    case ERROR_DIRECTORY:
      return FolderProblem::kNotAFolder;
    case ERROR_ACCESS_DENIED:
      return FolderProblem::kNotPermitted;
    case ERROR_TOO_MANY_OPEN_FILES:
      return FolderProblem::kOutOfDescriptors;
    case ERROR_FILENAME_EXCED_RANGE:
      return FolderProblem::kPathTooLong;
    default:
      return FolderProblem::kFailed;
  }
}

HeldFolder HoldFolder(const std::wstring& system_path, bool follow_reparse_point) {
  HeldFolder held;
  // Every sharing allowed: the folder held open stays free to be renamed
  // and its entries to be moved.
  const DWORD flags =
      FILE_FLAG_BACKUP_SEMANTICS | (follow_reparse_point ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
  held.handle = OwnHandle(CreateFileW(system_path.c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, flags, nullptr));
  if (!held.handle) {
    held.problem = FolderProblemOfError(GetLastError());
    return held;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(held.handle.get(), &information)) {
    held.problem = FolderProblemOfError(GetLastError());
    held.handle.reset();
    return held;
  }
  const DWORD attributes = information.dwFileAttributes;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (!follow_reparse_point && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)) {
    held.problem = FolderProblem::kNotAFolder;
    held.handle.reset();
    return held;
  }
  held.identity = {
      information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
  return held;
}

// A folder held open by a handle, which keeps who it is; Windows renames by
// path, so the folder's path is joined to each name here, once, rather than
// by every caller.
class Win32Folder : public Folder {
 public:
  Win32Folder(Win32FileSystem& files, std::string path, HeldFolder held)
      : files_(files),
        path_(std::move(path)),
        system_paths_(Wide(path_)),
        handle_(std::move(held.handle)),
        identity_(held.identity) {}

  FolderListing List(bool with_subfolders) override {
    FolderListing listing;
    if (!StillAtItsPath()) {
      listing.problem = FolderProblem::kMissing;
      return listing;
    }
    WIN32_FIND_DATAW entry;
    const FindHandle find = FindFirst(SystemForm(Child("*.*")), entry);
    if (!find) {
      const DWORD error = GetLastError();
      if (error != ERROR_FILE_NOT_FOUND) listing.problem = FolderProblemOfError(error);
      return listing;
    }
    do {
      const std::wstring_view wide_name = entry.cFileName;
      if (wide_name == L"." || wide_name == L"..") continue;
      const DWORD attributes = entry.dwFileAttributes;
      const bool plain_file = (attributes & kNotAPlainFile) == 0;
      const bool walked_folder = with_subfolders && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                                 (attributes & kNotAWalkedFolder) == 0;
      if (!plain_file && !walked_folder) continue;
      const std::optional<std::string> name = Narrow(wide_name);
      const bool named = name && name->find_first_of("\r\n") == std::string::npos;
      if (plain_file) {
        if (named) listing.files.Add(*name);
      } else if (named) {
        listing.subfolders.Add(*name);
      } else {
        ++listing.unnamable_subfolders;
      }
    } while (FindNextFileW(find.get(), &entry));
    const DWORD error = GetLastError();
    if (error != ERROR_NO_MORE_FILES) listing.problem = FolderProblemOfError(error);
    return listing;
  }

  bool RemoveClaimLeftover(std::string_view leftover, std::string_view kept) override {
    if (leftover.find_first_of("\\/:") != std::string_view::npos ||
        kept.find_first_of("\\/:") != std::string_view::npos || !StillAtItsPath()) {
      return false;
    }
    const std::wstring extra_path = system_paths_.Child(Wide(leftover));
    const std::optional<BY_HANDLE_FILE_INFORMATION> extra = InformationOf(extra_path);
    const std::optional<BY_HANDLE_FILE_INFORMATION> held =
        InformationOf(system_paths_.Child(Wide(kept)));
    if (!extra || !held) return false;
    const bool extra_folder = (extra->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    const bool held_folder = (held->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (extra_folder != held_folder) return false;
    // Removing a folder succeeds only while it is empty.
    if (extra_folder) return RemoveDirectoryW(extra_path.c_str()) != 0;
    const bool same_file = extra->dwVolumeSerialNumber == held->dwVolumeSerialNumber &&
                           extra->nFileIndexHigh == held->nFileIndexHigh &&
                           extra->nFileIndexLow == held->nFileIndexLow;
    const bool empty = extra->nFileSizeHigh == 0 && extra->nFileSizeLow == 0;
    if (same_file ? extra->nNumberOfLinks < 2 : !empty) return false;
    return DeleteFileW(extra_path.c_str()) != 0;
  }

  FolderIdentity Identity() override { return identity_; }
  // Mounted volumes and junctions are reparse points, which no walk enters.
  bool IsMountRoot() override { return false; }

  Opening TryOpenSubfolder(const std::string& name) override {
    Opening opening;
    if (name.empty() || name.find_first_of("\\/:") != std::string::npos || name == "." ||
        name == "..") {
      opening.problem = FolderProblem::kMissing;
      return opening;
    }
    if (!StillAtItsPath()) {
      opening.problem = FolderProblem::kMissing;
      return opening;
    }
    const std::string path = Child(name);
    HeldFolder held = HoldFolder(SystemForm(path), /*follow_reparse_point=*/false);
    if (!held.handle) {
      opening.problem = held.problem;
      return opening;
    }
    opening.folder = std::make_unique<Win32Folder>(files_, path, std::move(held));
    return opening;
  }

  bool HoldsInstalledPrograms() override { return files_.IsProgramFolder(path_); }

  RenameResult MoveNoReplace(std::string_view name, std::string_view new_name) override {
    // A bare name only: a separator would reach out of the folder.
    if (name.find_first_of("\\/:") != std::string_view::npos ||
        new_name.find_first_of("\\/:") != std::string_view::npos) {
      return RenameResult::kFailed;
    }
    // Windows moves by path: only while the path still leads to the folder
    // held is a move made through it.
    if (!StillAtItsPath()) return RenameResult::kFolderReplaced;
    // The folder's full path was found once; only the names are joined here.
    return RenameSystemPaths(system_paths_.Child(Wide(name)), system_paths_.Child(Wide(new_name)),
                             name, new_name);
  }

 private:
  // Whether the folder's path still leads to the folder held: one moved
  // away, or swapped for another or for a link, is never acted on by path.
  bool StillAtItsPath() const {
    const HeldFolder now = HoldFolder(SystemForm(path_.empty() ? "." : path_),
                                      /*follow_reparse_point=*/true);
    return now.handle && now.identity == identity_;
  }

  // The separator is added whatever the folder's last character: after a
  // root ("d:\") the doubled one is read as one.
  std::string Child(std::string_view name) const {
    std::string child = path_;
    if (!child.empty()) child += '\\';
    return child.append(name);
  }

  Win32FileSystem& files_;
  std::string path_;
  FolderSystemPaths system_paths_;
  FileHandle handle_;
  FolderIdentity identity_;
};

}  // namespace

EntryKind Win32FileSystem::Probe(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(SystemForm(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::kNothing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::kFolder : EntryKind::kFile;
}

std::unique_ptr<Folder> Win32FileSystem::OpenFolder(const std::string& folder) {
  if (!folder.empty() && !FolderExists(folder)) return nullptr;
  if (FolderProblemOf(folder) == FolderProblem::kNotPermitted) return nullptr;
  // The folder named, even through a junction or a link: only a walk's own
  // steps refuse to follow one.
  HeldFolder held = HoldFolder(SystemForm(folder.empty() ? "." : folder),
                               /*follow_reparse_point=*/true);
  if (!held.handle) return nullptr;
  return std::make_unique<Win32Folder>(*this, folder, std::move(held));
}

std::optional<FolderIdentity> Win32FileSystem::IdentityOf(const std::string& folder) {
  const HeldFolder held = HoldFolder(SystemForm(folder.empty() ? "." : folder),
                                     /*follow_reparse_point=*/true);
  if (!held.handle) return std::nullopt;
  return held.identity;
}

FolderProblem Win32FileSystem::FolderProblemOf(const std::string& folder) {
  if (!folder.empty()) {
    const DWORD attributes = GetFileAttributesW(SystemForm(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = GetLastError();
      if (error == ERROR_ACCESS_DENIED) return FolderProblem::kNotPermitted;
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                 ? FolderProblem::kMissing
                 : FolderProblem::kFailed;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return FolderProblem::kNotAFolder;
  }
  // A folder that may not be listed says so when its listing starts.
  WIN32_FIND_DATAW entry;
  const FindHandle find = FindFirst(SystemForm(folder.empty() ? "*.*" : folder + "\\*.*"), entry);
  if (!find && GetLastError() == ERROR_ACCESS_DENIED) return FolderProblem::kNotPermitted;
  return FolderProblem::kFailed;
}

std::optional<std::string> Win32FileSystem::OwnPath() {
  // The whole path, however long: a cut one would name another folder.
  std::wstring buffer(MAX_PATH + 1, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) return std::nullopt;
    if (length < size) return Narrow(std::wstring_view(buffer.data(), length));
    if (buffer.size() >= 32768) return std::nullopt;
    buffer.resize(buffer.size() * 2);
  }
}

namespace {

// The folder an environment variable names, in CP1251.
std::optional<std::string> FolderIn(const wchar_t* variable) {
  const DWORD needed = GetEnvironmentVariableW(variable, nullptr, 0);
  if (needed == 0) return std::nullopt;
  std::wstring buffer(needed, L'\0');
  const DWORD length = GetEnvironmentVariableW(variable, buffer.data(), needed);
  if (length == 0 || length >= needed) return std::nullopt;
  return Narrow(std::wstring_view(buffer.data(), length));
}

}  // namespace

std::vector<std::string> Win32FileSystem::OwnWordFiles() {
  const std::optional<std::string> folder = FolderIn(L"APPDATA");
  if (!folder) return {};
  return {*folder + "\\ZuLeKo\\words.txt"};
}

std::optional<std::string> Win32FileSystem::CacheFolder() {
  const std::optional<std::string> folder = FolderIn(L"LOCALAPPDATA");
  if (!folder) return std::nullopt;
  return *folder + "\\ZuLeKo";
}

bool Win32FileSystem::MakeFolders(const std::string& folder) {
  // Each missing folder from the top down; a drive or share root exists.
  for (std::size_t end = folder.find_first_of("\\/");; end = folder.find_first_of("\\/", end + 1)) {
    const std::string above = folder.substr(0, end);
    if (!above.empty() && above.back() != ':') CreateDirectoryW(SystemForm(above).c_str(), nullptr);
    if (end == std::string::npos) break;
  }
  const DWORD attributes = GetFileAttributesW(SystemForm(folder).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<std::string> Win32FileSystem::VersionOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA file{};
  if (!GetFileAttributesExW(SystemForm(path).c_str(), GetFileExInfoStandard, &file) ||
      (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  const auto number = [](DWORD high, DWORD low) {
    return std::to_string((static_cast<unsigned long long>(high) << 32) | low);
  };
  return number(file.nFileSizeHigh, file.nFileSizeLow) + ':' +
         number(file.ftLastWriteTime.dwHighDateTime, file.ftLastWriteTime.dwLowDateTime) + ':' +
         number(file.ftCreationTime.dwHighDateTime, file.ftCreationTime.dwLowDateTime);
}

std::optional<std::string> Win32FileSystem::CurrentFolder() {
  // Windows reports it without a final "\" except at a drive root.
  for (;;) {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0) return std::nullopt;
    std::wstring buffer(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, buffer.data());
    if (length == 0) return std::nullopt;
    // It may have changed in between; then ask again.
    if (length < needed) return Narrow(std::wstring_view(buffer.data(), length));
  }
}

RenameResult Win32FileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  return RenameSystemPaths(SystemForm(from), SystemForm(to), from, to);
}

bool Win32FileSystem::RemoveFile(const std::string& path) {
  return DeleteFileW(SystemForm(path).c_str()) != 0;
}

StandingKind Win32FileSystem::StandingAt(const std::string& path) {
  // The attributes of the entry itself: a link is never followed by them.
  const DWORD attributes = GetFileAttributesW(SystemForm(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return StandingKind::kNothing;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return StandingKind::kLink;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return StandingKind::kFolder;
  if ((attributes & kNotToBeReplaced) != 0) return StandingKind::kReadOnlyFile;
  return StandingKind::kFile;
}

std::unique_ptr<FileReader> Win32FileSystem::OpenToRead(const std::string& path, LinkAtName link) {
  class Reader : public FileReader {
   public:
    Reader(FileHandle file, std::uint64_t size, std::string path)
        : file_(std::move(file)), size_(size), path_(std::move(path)) {}
    std::uint64_t SizeWhenOpened() override { return size_; }
    std::size_t Read(char* buffer, std::size_t size) override {
      DWORD read = 0;
      const DWORD chunk =
          static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
      if (!ReadFile(file_.get(), buffer, chunk, &read, nullptr))
        Fail(FileOperation::kRead, path_, GetLastError());
      return read;
    }

   private:
    FileHandle file_;
    std::uint64_t size_;
    std::string path_;
  };
  // Others may read it meanwhile, nobody may write it: a file open for
  // writing elsewhere cannot be read half-written. A link refused is opened
  // as itself, so that what it leads to is never touched.
  const DWORD flags =
      FILE_ATTRIBUTE_NORMAL | (link == LinkAtName::kRefuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  FileHandle file = OwnHandle(CreateFileW(SystemForm(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                          nullptr, OPEN_EXISTING, flags, nullptr));
  if (!file) Fail(FileOperation::kOpen, path, GetLastError());
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file.get(), &information))
    Fail(FileOperation::kOpen, path, GetLastError());
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
      link == LinkAtName::kRefuse) {
    throw FileError(FileOperation::kOpen, path, "a link stands at this name");
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw FileError(FileOperation::kOpen, path, "not a file on a disk");
  }
  const std::uint64_t size =
      (static_cast<std::uint64_t>(information.nFileSizeHigh) << 32) | information.nFileSizeLow;
  return std::make_unique<Reader>(std::move(file), size, path);
}

TemporaryFile Win32FileSystem::CreateTemporaryBeside(const std::string& path) {
  class Writer : public NewFile {
   public:
    Writer(FileHandle file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}
    void Append(std::string_view bytes) override {
      while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(
            std::min<std::size_t>(bytes.size(), std::numeric_limits<DWORD>::max()));
        DWORD written = 0;
        if (!WriteFile(file_.get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
          Fail(FileOperation::kWrite, path_, GetLastError());
        }
        bytes.remove_prefix(written);
      }
    }
    void Finish() override {
      if (!FlushFileBuffers(file_.get())) Fail(FileOperation::kWrite, path_, GetLastError());
      if (!CloseHandle(file_.release())) Fail(FileOperation::kWrite, path_, GetLastError());
    }

   private:
    FileHandle file_;
    std::string path_;
  };
  // Hidden until it takes the name, so that one left behind by a crash stays
  // out of sight and out of every listing.
  const std::string folder(syntax_.SystemPathPrefix(path));
  for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
    std::string temporary = folder + SaveTemporaryName<std::string>(GetCurrentProcessId(), attempt);
    FileHandle file = OwnHandle(CreateFileW(SystemForm(temporary).c_str(), GENERIC_WRITE, 0,
                                            nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr));
    if (file) return {std::move(temporary), std::make_unique<Writer>(std::move(file), path)};
    if (GetLastError() != ERROR_FILE_EXISTS) break;
  }
  Fail(FileOperation::kCreate, path, GetLastError());
}

void Win32FileSystem::MoveOver(const std::string& temporary, const std::string& path) {
  const std::wstring wide_temporary = SystemForm(temporary);
  // A file keeps its attributes when it takes a name.
  if (!SetFileAttributesW(wide_temporary.c_str(), FILE_ATTRIBUTE_NORMAL)) {
    Fail(FileOperation::kCreate, path, GetLastError());
  }
  // Replaces a link standing at the name itself, never what it leads to.
  if (!MoveFileExW(wide_temporary.c_str(), AsStored(SystemForm(path)).c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Fail(FileOperation::kCreate, path, GetLastError());
  }
}

std::vector<std::string> Win32FileSystem::FilesBeside(const std::string& path,
                                                      std::string_view prefix) {
  const std::string folder(syntax_.SystemPathPrefix(path));
  std::vector<std::string> paths;
  WIN32_FIND_DATAW entry;
  const FindHandle find = FindFirst(SystemForm(folder + std::string(prefix) + "*"), entry);
  if (!find) return paths;
  do {
    constexpr DWORD kNotAFile = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if ((entry.dwFileAttributes & kNotAFile) != 0) continue;
    if (std::optional<std::string> name = Narrow(entry.cFileName)) {
      // The pattern also matches the short 8.3 names: only the long one counts.
      if (name->compare(0, prefix.size(), prefix) == 0) paths.push_back(folder + *name);
    }
  } while (FindNextFileW(find.get(), &entry));
  return paths;
}

}  // namespace zuleko::platform
