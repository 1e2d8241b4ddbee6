// The file-system services of the POSIX platform. Paths arrive as CP1251 and
// go to the system as UTF-8 (always exact in that direction); names come back
// only when they have an exact CP1251 form.
#include "platform/posix/files/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/letter_case_move.h"
#include "platform/posix/search_path.h"
#include "platform/temporary_names.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

std::string Native(const std::string& path) { return text::Cp1251ToUtf8(path); }

bool IsPlainFile(int dir_fd, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat st {};
  // A link counts as a plain file when it leads to one.
  return fstatat(dir_fd, entry.d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

RenameResult RenameResultOf(int error) {
  switch (error) {
    case EEXIST:
    case ENOTEMPTY:
      return RenameResult::kTargetExists;
    case ENOENT:
      return RenameResult::kSourceMissing;
    case ENAMETOOLONG:
      return RenameResult::kNameTooLong;
    case EACCES:
    case EPERM:
    case EROFS:
      return RenameResult::kNotPermitted;
    default:
      return RenameResult::kFailed;
  }
}

bool SameEntry(int folder, const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  return fstatat(folder, a.c_str(), &sa, AT_SYMLINK_NOFOLLOW) == 0 &&
         fstatat(folder, b.c_str(), &sb, AT_SYMLINK_NOFOLLOW) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// The path with its last piece replaced by its stopover for a letter
// case change.
std::string StopoverFor(const std::string& native_path) {
  const std::size_t name = native_path.rfind('/') + 1;  // 0 without a folder
  return native_path.substr(0, name) + LetterCaseStopover(native_path.substr(name));
}

// Moves `from` to `to` (UTF-8, relative to `folder`) without replacing; a
// letter-case change on a file system that ignores case goes through a free
// stopover. False with errno set when the move did not happen.
// `letter_case_change` tells whether the names differ only in letter case.
bool MoveCaseAware(NoReplaceMover& mover, int folder, const std::string& from,
                   const std::string& to, bool letter_case_change) {
  if (mover.Move(folder, from, to)) return true;
  // On a file system that ignores letter case, a new name that differs only
  // in case finds the file itself in its way.
  if (errno != EEXIST || !letter_case_change || !SameEntry(folder, from, to)) {
    return false;
  }
  return MoveThroughStopover(
      from, StopoverFor(from), to,
      [&](const std::string& a, const std::string& b) { return mover.Move(folder, a, b); });
}

// What a failed move tells, with errno as the move left it.
RenameResult FailedMoveResult(int folder, const std::string& from) {
  const int error = errno;
  // "No such entry" may mean the new name's folder as well as the file.
  struct stat st {};
  if (error == ENOENT && fstatat(folder, from.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    return RenameResult::kFailed;
  }
  return RenameResultOf(error);
}

bool IsRealFolder(int dir_fd, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN) return false;  // a link to a folder is never followed
  struct stat st {};
  return fstatat(dir_fd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

// A name read from a folder, by where it lies in the buffer of all names,
// with its first sixteen bytes as two numbers that order as the bytes do, so
// that most comparisons of a sort end without reading the name: names of
// tracks often begin alike ("01 - Artist - ").
struct ListedName {
  std::uint64_t head;  // bytes 0 to 7
  std::uint64_t next;  // bytes 8 to 15
  std::size_t begin;
  std::size_t size;
};

constexpr std::size_t kKeyBytes = 16;

// The eight bytes of `name` from `from` as a number; a name holds no NUL, so
// that a shorter name's missing bytes, taken as 0, order first.
std::uint64_t EightBytesOf(std::string_view name, std::size_t from) {
  std::uint64_t bytes = 0;
  for (std::size_t i = from; i < from + 8; ++i) {
    bytes = (bytes << 8) | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
  }
  return bytes;
}

bool Precedes(std::string_view all, const ListedName& a, const ListedName& b) {
  if (a.head != b.head) return a.head < b.head;
  if (a.next != b.next) return a.next < b.next;
  // Alike in their first sixteen bytes: a name of sixteen or fewer is then
  // the whole of the other's beginning.
  if (a.size <= kKeyBytes || b.size <= kKeyBytes) return a.size < b.size;
  return all.substr(a.begin + kKeyBytes, a.size - kKeyBytes) <
         all.substr(b.begin + kKeyBytes, b.size - kKeyBytes);
}

bool HoldsLineBreak(std::string_view name) {
  return name.find('\r') != std::string_view::npos || name.find('\n') != std::string_view::npos;
}

// The entries of the folder open at `fd` that `wanted` keeps, hidden ones
// (and "." and "..") passed over, sorted by name as a file manager shows
// them, so that the list and the undo file come out the same from run to
// run. Names with no CP1251 form, or holding CR or LF, are counted in
// `unnamable` and left out.
template <typename Wanted>
NameList EntriesIn(int fd, Wanted&& wanted, std::size_t& unnamable) {
  // A description of its own, so that reading it moves nobody else's offset.
  const int own = openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return {};
  DIR* dir = fdopendir(own);
  if (dir == nullptr) {
    close(own);
    return {};
  }
  // The UTF-8 names one after another in one buffer, no string each, sorted
  // by their bytes; converted to CP1251 only once in order.
  std::string buffer;
  std::vector<ListedName> listed;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden, and "." and ".."
    if (!wanted(dirfd(dir), *entry)) continue;
    const std::string_view name = entry->d_name;
    listed.push_back({EightBytesOf(name, 0), EightBytesOf(name, 8), buffer.size(), name.size()});
    buffer.append(name);
  }
  closedir(dir);
  const std::string_view all = buffer;
  std::sort(listed.begin(), listed.end(),
            [all](const ListedName& a, const ListedName& b) { return Precedes(all, a, b); });
  NameList names;
  names.Reserve(listed.size(), all.size());  // CP1251 is never longer than UTF-8
  std::string converted;                     // one buffer for every name
  for (const ListedName& name : listed) {
    if (!text::Utf8ToCp1251Into(all.substr(name.begin, name.size), converted) ||
        HoldsLineBreak(converted)) {
      ++unnamable;
      continue;
    }
    names.Add(converted);
  }
  return names;
}

class PosixFolder : public Folder {
 public:
  PosixFolder(int fd, std::shared_ptr<NoReplaceMover> mover,
              std::shared_ptr<InstalledProgramFolders> program_folders)
      : fd_(fd), mover_(std::move(mover)), program_folders_(std::move(program_folders)) {}
  PosixFolder(const PosixFolder&) = delete;
  PosixFolder& operator=(const PosixFolder&) = delete;
  ~PosixFolder() override { close(fd_); }

  NameList ListPlainFiles() override {
    std::size_t unnamable = 0;
    return EntriesIn(fd_, IsPlainFile, unnamable);
  }

  Subfolders ListSubfolders() override {
    Subfolders subfolders;
    for (const std::string_view name : EntriesIn(fd_, IsRealFolder, subfolders.unnamable)) {
      subfolders.names.emplace_back(name);
    }
    return subfolders;
  }

  std::unique_ptr<Folder> OpenSubfolder(const std::string& name) override {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
      return nullptr;
    }
    // O_NOFOLLOW: a link standing at the name is never followed.
    const int fd =
        openat(fd_, Native(name).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixFolder>(fd, mover_, program_folders_);
  }

  bool HoldsInstalledPrograms() override {
    struct stat st {};
    return fstat(fd_, &st) == 0 && program_folders_->Holds(st);
  }

  RenameResult MoveNoReplace(std::string_view name, std::string_view new_name) override {
    // A bare name only: a separator would reach out of the folder.
    if (name.find('/') != std::string_view::npos || new_name.find('/') != std::string_view::npos) {
      return RenameResult::kFailed;
    }
    text::Cp1251ToUtf8Into(name, native_name_);
    text::Cp1251ToUtf8Into(new_name, native_new_name_);
    if (MoveCaseAware(*mover_, fd_, native_name_, native_new_name_,
                      IsLetterCaseChange(name, new_name))) {
      return RenameResult::kRenamed;
    }
    return FailedMoveResult(fd_, native_name_);
  }

 private:
  int fd_;
  // The last move's names in UTF-8, kept so that each move reuses their memory.
  std::string native_name_;
  std::string native_new_name_;
  std::shared_ptr<NoReplaceMover> mover_;
  std::shared_ptr<InstalledProgramFolders> program_folders_;
};

constexpr const char* kSystemRoots[] = {"/usr", "/bin", "/sbin", "/opt"};

}  // namespace

EntryKind PosixFileSystem::Probe(const std::string& path) {
  const std::string native = Native(path);
  struct stat st {};
  if (lstat(native.c_str(), &st) != 0) return EntryKind::kNothing;
  // A link is what it leads to; one that leads nowhere is still an entry.
  if (S_ISLNK(st.st_mode) && stat(native.c_str(), &st) != 0) return EntryKind::kFile;
  return S_ISDIR(st.st_mode) ? EntryKind::kFolder : EntryKind::kFile;
}

std::unique_ptr<Folder> PosixFileSystem::OpenFolder(const std::string& folder) {
  const int fd =
      open(folder.empty() ? "." : Native(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<PosixFolder>(fd, mover_, program_folders_);
}

FolderProblem PosixFileSystem::FolderProblemOf(const std::string& folder) {
  const int fd =
      open(folder.empty() ? "." : Native(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
    return FolderProblem::kFailed;  // it opens now: whatever stood in the way has gone
  }
  switch (errno) {
    case ENOENT:
      return FolderProblem::kMissing;
    case ENOTDIR:
      return FolderProblem::kNotAFolder;
    case EACCES:
    case EPERM:
      return FolderProblem::kNotPermitted;
    default:
      return FolderProblem::kFailed;
  }
}

bool PosixFileSystem::RemoveFile(const std::string& path) {
  return unlink(Native(path).c_str()) == 0;
}

RenameResult PosixFileSystem::RenameNoReplace(const std::string& from, const std::string& to) {
  const std::string native_from = Native(from);
  if (MoveCaseAware(*mover_, AT_FDCWD, native_from, Native(to), IsLetterCaseChange(from, to))) {
    return RenameResult::kRenamed;
  }
  return FailedMoveResult(AT_FDCWD, native_from);
}

bool PosixFileSystem::IsProgramFolder(const std::string& folder) {
  const std::string native = Native(folder);
  for (const char* system_root : kSystemRoots) {
    const std::string root = system_root;
    if (native == root || native.rfind(root + "/", 0) == 0) return true;
  }
  // Any folder the shell searches for commands holds programs.
  for (const std::string& entry : SearchPathFolders(search_path_)) {
    if (entry.empty()) continue;
    // Compared as the system resolves them: the own folder comes resolved.
    if (char* resolved = realpath(entry.c_str(), nullptr)) {
      const bool same = native == resolved;
      std::free(resolved);
      if (same) return true;
    }
  }
  return false;
}

bool InstalledProgramFolders::Holds(const struct stat& folder) {
  if (!identities_) {
    identities_.emplace();
    std::vector<std::string> folders = SearchPathFolders(search_path_);
    folders.insert(folders.end(), std::begin(kSystemRoots), std::end(kSystemRoots));
    for (const std::string& path : folders) {
      struct stat st {};
      if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        identities_->emplace(st.st_dev, st.st_ino);
      }
    }
  }
  return identities_->count({folder.st_dev, folder.st_ino}) != 0;
}

std::optional<std::string> PosixFileSystem::OwnPath() {
  std::string buffer(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
  buffer.resize(static_cast<std::size_t>(length));
  return text::Utf8ToCp1251(buffer);
}

namespace {

// The folder an environment variable names, in CP1251. Only an absolute
// folder counts: a relative one would follow the current folder.
std::optional<std::string> AbsoluteFolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return text::Utf8ToCp1251(value);
}

// $XDG_..._HOME, else `fallback` in the home folder.
std::optional<std::string> UserFolder(const char* variable, const char* fallback) {
  if (std::optional<std::string> folder = AbsoluteFolderIn(variable)) return folder;
  const std::optional<std::string> home = AbsoluteFolderIn("HOME");
  if (!home) return std::nullopt;
  return *home + "/" + fallback;
}

}  // namespace

std::vector<std::string> PosixFileSystem::OwnWordFiles() {
  std::vector<std::string> files;
  if (const std::optional<std::string> config = UserFolder("XDG_CONFIG_HOME", ".config")) {
    files.push_back(*config + "/zuleko/words.txt");
  }
  if (const std::optional<std::string> home = AbsoluteFolderIn("HOME")) {
    files.push_back(*home + "/.hunspell_ru_RU");
  }
  return files;
}

std::optional<std::string> PosixFileSystem::CacheFolder() {
  const std::optional<std::string> cache = UserFolder("XDG_CACHE_HOME", ".cache");
  if (!cache) return std::nullopt;
  return *cache + "/zuleko";
}

bool PosixFileSystem::MakeFolders(const std::string& folder) {
  const std::string native = Native(folder);
  // Each missing folder from the top down, readable by the user alone.
  for (std::size_t end = native.find('/', 1);; end = native.find('/', end + 1)) {
    const std::string above = native.substr(0, end);
    if (mkdir(above.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (end == std::string::npos) break;
  }
  struct stat made {};
  return stat(native.c_str(), &made) == 0 && S_ISDIR(made.st_mode);
}

std::optional<std::string> PosixFileSystem::VersionOf(const std::string& path) {
  struct stat file {};
  if (stat(Native(path).c_str(), &file) != 0 || !S_ISREG(file.st_mode)) return std::nullopt;
  return std::to_string(file.st_size) + ':' + std::to_string(file.st_mtim.tv_sec) + '.' +
         std::to_string(file.st_mtim.tv_nsec) + ':' + std::to_string(file.st_dev) + '.' +
         std::to_string(file.st_ino);
}

std::optional<std::string> PosixFileSystem::CurrentFolder() {
  std::string buffer(4096, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return std::nullopt;
  buffer.resize(buffer.find('\0'));
  return text::Utf8ToCp1251(buffer);
}

}  // namespace zuleko::platform
