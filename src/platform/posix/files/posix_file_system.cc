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
#include "platform/posix/files/long_paths.h"
#include "platform/posix/search_path.h"
#include "platform/temporary_names.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

std::string Native(const std::string& path) { return text::Cp1251ToUtf8(path); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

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

FolderProblem FolderProblemOfError(int error) {
  switch (error) {
    case ENOENT:
      return FolderProblem::kMissing;
    case ENOTDIR:
    case ELOOP:  // a link where a folder was, never followed
      return FolderProblem::kNotAFolder;
    case EACCES:
    case EPERM:
      return FolderProblem::kNotPermitted;
    case EMFILE:
    case ENFILE:
      return FolderProblem::kOutOfDescriptors;
    case ENAMETOOLONG:
      return FolderProblem::kPathTooLong;
    default:
      return FolderProblem::kFailed;
  }
}

FolderIdentity IdentityOfStat(const struct stat& st) {
  return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

// What an entry of a folder is to a listing: a link counts as a plain file
// when it leads to one, and is never a folder to walk into.
enum class ListedKind { kOther, kPlainFile, kFolder };

ListedKind KindOf(int dir_fd, const dirent& entry) {
  switch (entry.d_type) {
    case DT_REG:
      return ListedKind::kPlainFile;
    case DT_DIR:
      return ListedKind::kFolder;
    case DT_LNK:
    case DT_UNKNOWN:
      break;
    default:
      return ListedKind::kOther;
  }
  struct stat st {};
  if (fstatat(dir_fd, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) return ListedKind::kOther;
  if (S_ISDIR(st.st_mode)) return ListedKind::kFolder;
  if (S_ISLNK(st.st_mode) && fstatat(dir_fd, entry.d_name, &st, 0) != 0) return ListedKind::kOther;
  return S_ISREG(st.st_mode) ? ListedKind::kPlainFile : ListedKind::kOther;
}

bool HoldsLineBreak(std::string_view name) {
  return name.find('\r') != std::string_view::npos || name.find('\n') != std::string_view::npos;
}

// One reading of the folder open at `fd`: its plain files and, when asked,
// the folders a walk may enter, hidden ones (and "." and "..") passed over,
// in the order the file system gives them. Names with no CP1251 form, or
// holding CR or LF, are left out (folders counted).
FolderListing ListFolder(int fd, bool with_subfolders) {
  FolderListing listing;
  // A description of its own, so that reading it moves nobody else's offset.
  const int own = openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = own < 0 ? nullptr : fdopendir(own);
  if (dir == nullptr) {
    listing.problem = FolderProblemOfError(errno);
    if (own >= 0) close(own);
    return listing;
  }
  std::string converted;  // one buffer for every name
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(dir);
    if (entry == nullptr) {
      if (errno != 0) listing.problem = FolderProblemOfError(errno);
      break;
    }
    if (entry->d_name[0] == '.') continue;  // hidden, and "." and ".."
    const ListedKind kind = KindOf(dirfd(dir), *entry);
    if (kind == ListedKind::kOther || (kind == ListedKind::kFolder && !with_subfolders)) continue;
    const bool named =
        text::Utf8ToCp1251Into(entry->d_name, converted) && !HoldsLineBreak(converted);
    if (kind == ListedKind::kPlainFile) {
      if (named) listing.files.Add(converted);
    } else if (named) {
      listing.subfolders.Add(converted);
    } else {
      ++listing.unnamable_subfolders;
    }
  }
  closedir(dir);
  return listing;
}

std::unique_ptr<Folder> MakePosixFolder(int fd, std::shared_ptr<NoReplaceMover> mover,
                                        std::shared_ptr<InstalledProgramFolders> program_folders);

class PosixFolder : public Folder {
 public:
  PosixFolder(int fd, FolderIdentity identity, std::shared_ptr<NoReplaceMover> mover,
              std::shared_ptr<InstalledProgramFolders> program_folders)
      : fd_(fd),
        identity_(identity),
        mover_(std::move(mover)),
        program_folders_(std::move(program_folders)) {}
  PosixFolder(const PosixFolder&) = delete;
  PosixFolder& operator=(const PosixFolder&) = delete;
  ~PosixFolder() override { close(fd_); }

  FolderListing List(bool with_subfolders) override { return ListFolder(fd_, with_subfolders); }

  FolderIdentity Identity() override { return identity_; }

  bool IsMountRoot() override {
#ifdef STATX_ATTR_MOUNT_ROOT
    struct statx st {};
    if (statx(fd_, "", AT_EMPTY_PATH, STATX_TYPE, &st) == 0 &&
        (st.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0) {
      return (st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    }
#endif
    // Without the system's word for it, a mount that is not a bind mount
    // still shows as another device than the folder above it.
    struct stat above {};
    return fstatat(fd_, "..", &above, 0) == 0 &&
           static_cast<std::uint64_t>(above.st_dev) != identity_.device;
  }

  Opening TryOpenSubfolder(const std::string& name) override {
    Opening opening;
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
      opening.problem = FolderProblem::kMissing;
      return opening;
    }
    // O_NOFOLLOW: a link standing at the name is never followed.
    const int fd =
        openat(fd_, Native(name).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      opening.problem = FolderProblemOfError(errno);
      return opening;
    }
    opening.folder = MakePosixFolder(fd, mover_, program_folders_);
    if (!opening.folder) opening.problem = FolderProblemOfError(errno);
    return opening;
  }

  bool RemoveClaimLeftover(std::string_view leftover, std::string_view kept) override {
    if (leftover.find('/') != std::string_view::npos || kept.find('/') != std::string_view::npos) {
      return false;
    }
    const std::string native_leftover = Native(std::string(leftover));
    const std::string native_kept = Native(std::string(kept));
    struct stat extra {};
    struct stat held {};
    if (fstatat(fd_, native_leftover.c_str(), &extra, AT_SYMLINK_NOFOLLOW) != 0 ||
        fstatat(fd_, native_kept.c_str(), &held, AT_SYMLINK_NOFOLLOW) != 0) {
      return false;
    }
    const bool same_file = extra.st_dev == held.st_dev && extra.st_ino == held.st_ino;
    if (same_file) {
      // Two names of one file: the second goes, the content stays under `kept`.
      return S_ISREG(extra.st_mode) && extra.st_nlink > 1 &&
             unlinkat(fd_, native_leftover.c_str(), 0) == 0;
    }
    if (S_ISDIR(extra.st_mode) && S_ISDIR(held.st_mode)) {
      // Removing a folder succeeds only while it is empty.
      return unlinkat(fd_, native_leftover.c_str(), AT_REMOVEDIR) == 0;
    }
    return S_ISREG(extra.st_mode) && S_ISREG(held.st_mode) && extra.st_size == 0 &&
           unlinkat(fd_, native_leftover.c_str(), 0) == 0;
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
  FolderIdentity identity_;
  // The last move's names in UTF-8, kept so that each move reuses their memory.
  std::string native_name_;
  std::string native_new_name_;
  std::shared_ptr<NoReplaceMover> mover_;
  std::shared_ptr<InstalledProgramFolders> program_folders_;
};

// The folder open at `fd`, taken over (closed when it cannot be told who it
// is); null with errno set then.
std::unique_ptr<Folder> MakePosixFolder(int fd, std::shared_ptr<NoReplaceMover> mover,
                                        std::shared_ptr<InstalledProgramFolders> program_folders) {
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return nullptr;
  }
  return std::make_unique<PosixFolder>(fd, IdentityOfStat(st), std::move(mover),
                                       std::move(program_folders));
}

constexpr const char* kSystemRoots[] = {"/usr", "/bin", "/sbin", "/opt"};

}  // namespace

EntryKind PosixFileSystem::Probe(const std::string& path) {
  if (path.empty()) return EntryKind::kNothing;
  // By name from the folder that holds it, so that a path of any length is
  // looked at (a final "/" names the folder it follows).
  std::string native = Native(path);
  const bool folder_asked = native.size() > 1 && native.back() == '/';
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  std::string name;
  const int folder = native == "/" ? AT_FDCWD : OpenHoldingFolder(native, name);
  if (folder == -1) return EntryKind::kNothing;
  const FileDescriptor holder(folder == AT_FDCWD ? -1 : folder);
  const char* at = native == "/" ? "/" : name.c_str();
  struct stat st {};
  if (fstatat(folder, at, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::kNothing;
  // A link is what it leads to; one that leads nowhere is still an entry.
  const bool leads_nowhere = S_ISLNK(st.st_mode) && fstatat(folder, at, &st, 0) != 0;
  if (!leads_nowhere && S_ISDIR(st.st_mode)) return EntryKind::kFolder;
  return folder_asked ? EntryKind::kNothing : EntryKind::kFile;
}

std::unique_ptr<Folder> PosixFileSystem::OpenFolder(const std::string& folder) {
  const int fd = OpenFolderPath(Native(folder));
  if (fd < 0) return nullptr;
  return MakePosixFolder(fd, mover_, program_folders_);
}

FolderProblem PosixFileSystem::FolderProblemOf(const std::string& folder) {
  const int fd = OpenFolderPath(Native(folder));
  if (fd >= 0) {
    close(fd);
    return FolderProblem::kFailed;  // it opens now: whatever stood in the way has gone
  }
  return FolderProblemOfError(errno);
}

std::optional<FolderIdentity> PosixFileSystem::IdentityOf(const std::string& folder) {
  const FileDescriptor fd(OpenFolderPath(Native(folder)));
  struct stat st {};
  if (fd.get() < 0 || fstat(fd.get(), &st) != 0) return std::nullopt;
  return IdentityOfStat(st);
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
