// The primitives of whole-file reads and saves on POSIX: files opened by
// descriptor, never through a link the caller refuses, and a save's new file
// created exclusively beside its target, put on disk, and renamed over it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/posix/files/posix_file_system.h"
#include "platform/temporary_names.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

std::string Native(const std::string& path) { return text::Cp1251ToUtf8(path); }

std::string Reason(int error) { return std::strerror(error); }

// The folder of a native path, as the system reads it.
std::string FolderOf(const std::string& native_path) {
  const std::size_t slash = native_path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native_path.substr(0, slash);
}

// The program's path with its last piece replaced by `name`.
std::string Beside(const std::string& path, const std::string& name) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? name : path.substr(0, slash + 1) + name;
}

class PosixFileReader : public FileReader {
 public:
  PosixFileReader(int fd, std::uint64_t size, std::string path)
      : fd_(fd), size_(size), path_(std::move(path)) {}
  PosixFileReader(const PosixFileReader&) = delete;
  PosixFileReader& operator=(const PosixFileReader&) = delete;
  ~PosixFileReader() override { close(fd_); }

  std::uint64_t SizeWhenOpened() override { return size_; }

  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t n = read(fd_, buffer, size);
      if (n >= 0) return static_cast<std::size_t>(n);
      if (errno != EINTR) throw FileError(FileOperation::kRead, path_, Reason(errno));
    }
  }

 private:
  int fd_;
  std::uint64_t size_;
  std::string path_;
};

class PosixNewFile : public NewFile {
 public:
  PosixNewFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  PosixNewFile(const PosixNewFile&) = delete;
  PosixNewFile& operator=(const PosixNewFile&) = delete;
  ~PosixNewFile() override {
    if (fd_ >= 0) close(fd_);
  }

  void Append(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t n = write(fd_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) Fail(errno);
      if (n == 0) Fail(ENOSPC);
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  void Finish() override {
    if (fsync(fd_) != 0) Fail(errno);
    // The outcome of closing a written file matters: some file systems
    // report a failed write only then.
    if (close(std::exchange(fd_, -1)) != 0) Fail(errno);
  }

 private:
  [[noreturn]] void Fail(int error) const {
    throw FileError(FileOperation::kWrite, path_, Reason(error));
  }

  int fd_;
  std::string path_;
};

void SyncFolder(const std::string& native_folder) {
  const int fd = open(native_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

StandingKind PosixFileSystem::StandingAt(const std::string& path) {
  struct stat st {};
  if (lstat(Native(path).c_str(), &st) != 0) return StandingKind::kNothing;
  if (S_ISLNK(st.st_mode)) return StandingKind::kLink;
  if (S_ISDIR(st.st_mode)) return StandingKind::kFolder;
  if (!S_ISREG(st.st_mode)) return StandingKind::kOther;
  // The mode itself, not an access test, which root passes for any file.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return StandingKind::kReadOnlyFile;
  return StandingKind::kFile;
}

std::unique_ptr<FileReader> PosixFileSystem::OpenToRead(const std::string& path, LinkAtName link) {
  // Non-blocking, so that a pipe standing at the name cannot stall the run.
  const int flags =
      O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link == LinkAtName::kRefuse ? O_NOFOLLOW : 0);
  const int fd = open(Native(path).c_str(), flags);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP && link == LinkAtName::kRefuse) {
      throw FileError(FileOperation::kOpen, path, "a symbolic link stands at this name");
    }
    throw FileError(FileOperation::kOpen, path, Reason(error));
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    close(fd);
    throw FileError(FileOperation::kOpen, path,
                    S_ISREG(st.st_mode) ? Reason(error) : "not a regular file");
  }
  return std::make_unique<PosixFileReader>(fd, static_cast<std::uint64_t>(st.st_size), path);
}

TemporaryFile PosixFileSystem::CreateTemporaryBeside(const std::string& path) {
  struct stat existing {};
  const bool keeps_permissions =
      lstat(Native(path).c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
    std::string temporary =
        Beside(path, SaveTemporaryName<std::string>(static_cast<unsigned long>(getpid()), attempt));
    // Exclusive and never through a link: the name is this run's own.
    const int fd =
        open(Native(temporary).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) throw FileError(FileOperation::kCreate, path, Reason(errno));
    // The new content replaces the old one; who may read and write it does not change.
    if (keeps_permissions) fchmod(fd, existing.st_mode & 0777);
    return {std::move(temporary), std::make_unique<PosixNewFile>(fd, path)};
  }
  throw FileError(FileOperation::kCreate, path, Reason(EEXIST));
}

void PosixFileSystem::MoveOver(const std::string& temporary, const std::string& path) {
  const std::string native_path = Native(path);
  // rename replaces a link standing at the name, never what it leads to.
  if (std::rename(Native(temporary).c_str(), native_path.c_str()) != 0) {
    throw FileError(FileOperation::kCreate, path, Reason(errno));
  }
  SyncFolder(FolderOf(native_path));
}

std::vector<std::string> PosixFileSystem::FilesBeside(const std::string& path,
                                                      std::string_view prefix) {
  std::vector<std::string> paths;
  DIR* dir = opendir(FolderOf(Native(path)).c_str());
  if (dir == nullptr) return paths;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    struct stat st {};
    if (fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
      continue;
    }
    if (std::optional<std::string> cp1251 = text::Utf8ToCp1251(name)) {
      paths.push_back(Beside(path, *cp1251));
    }
  }
  closedir(dir);
  return paths;
}

}  // namespace zuleko::platform
