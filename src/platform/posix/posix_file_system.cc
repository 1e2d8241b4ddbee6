// The file-system services of the POSIX platform. Paths arrive as CP1251 and
// go to the system as UTF-8 (always exact in that direction); names come back
// only when they have an exact CP1251 form.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/posix/posix_platform.h"
#include "platform/posix/replace_whole_file.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

std::string Native(const std::string& path) { return text::Cp1251ToUtf8(path); }

std::string Reason(int error) { return std::strerror(error); }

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

bool IsPlainFile(int dir_fd, const dirent& entry) {
  if (entry.d_type == DT_REG) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat st {};
  // A link counts as a plain file when it leads to one.
  return fstatat(dir_fd, entry.d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
}

bool SameEntry(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  return lstat(a.c_str(), &sa) == 0 && lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Moves without ever replacing: atomically where the file system knows the
// flag, otherwise by link and unlink, which fails on an existing target too.
bool MoveNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  if (link(from.c_str(), to.c_str()) != 0) return false;
  if (unlink(from.c_str()) == 0) return true;
  unlink(to.c_str());
  return false;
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

// Moves without replacing, a letter-case change included; false with errno
// set when the move did not happen.
bool MoveCaseAware(const std::string& from, const std::string& to) {
  const std::string native_from = Native(from);
  const std::string native_to = Native(to);
  if (MoveNoReplace(native_from, native_to)) return true;
  // On a file system that ignores letter case, a new name that differs only
  // in case finds the file itself in its way. Going through a free name in
  // between keeps the no-replace guarantee for both steps.
  if (errno != EEXIST || native_from == native_to || text::LowerCase(from) != text::LowerCase(to) ||
      !SameEntry(native_from, native_to)) {
    return false;
  }
  const std::string between = native_from + ".zuleko-case";
  if (!MoveNoReplace(native_from, between)) return false;
  if (MoveNoReplace(between, native_to)) return true;
  MoveNoReplace(between, native_from);
  return false;
}

}  // namespace

bool PosixPlatform::FolderExists(const std::string& path) {
  struct stat st {};
  return stat(Native(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixPlatform::FileExists(const std::string& path) {
  const std::string native = Native(path);
  struct stat st {};
  if (lstat(native.c_str(), &st) != 0) return false;
  return !(stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

std::vector<std::string> PosixPlatform::ListPlainFiles(const std::string& folder) {
  DIR* dir = opendir(folder.empty() ? "." : Native(folder).c_str());
  if (dir == nullptr) return {};
  // Sorted by name, as a file manager shows them, so that the list and the
  // undo file come out the same from run to run.
  std::vector<std::string> names;  // UTF-8 until sorted, then CP1251
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden, and "." and ".."
    if (IsPlainFile(dirfd(dir), *entry)) names.emplace_back(entry->d_name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  // Converted where they stand, one string per name for the whole listing.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::optional<std::string> converted = text::Utf8ToCp1251(names[i]);
    if (!converted || converted->find_first_of("\r\n") != std::string::npos) continue;
    names[i].assign(*converted);  // never longer than the UTF-8 form
    if (kept != i) names[kept] = std::move(names[i]);
    ++kept;
  }
  names.resize(kept);
  return names;
}

bool PosixPlatform::RemoveFile(const std::string& path) {
  return unlink(Native(path).c_str()) == 0;
}

RenameResult PosixPlatform::RenameNoReplace(const std::string& from, const std::string& to) {
  if (MoveCaseAware(from, to)) return RenameResult::kRenamed;
  const int error = errno;
  // "No such entry" may mean the new name's folder as well as the file.
  struct stat st {};
  if (error == ENOENT && lstat(Native(from).c_str(), &st) == 0) return RenameResult::kFailed;
  return RenameResultOf(error);
}

std::string PosixPlatform::ReadWholeFile(const std::string& path) {
  // Non-blocking, so that a pipe standing at the name cannot stall the run.
  FileDescriptor fd(open(Native(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) throw FileError("open", path, Reason(errno));
  struct stat st {};
  if (fstat(fd.get(), &st) != 0) throw FileError("open", path, Reason(errno));
  if (!S_ISREG(st.st_mode)) throw FileError("open", path, "not a regular file");
  std::string content;
  content.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("read", path, Reason(errno));
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  return content;
}

void PosixPlatform::WriteWholeFile(const std::string& path, const std::string& bytes) {
  ReplaceWholeFile(Native(path), path, bytes);
}

}  // namespace zuleko::platform
