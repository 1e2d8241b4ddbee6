// A tiny FUSE file system for the tests: every call passes through to a
// backing folder, except that, like many FUSE file systems and SMB shares,
// it has no hard links (link answers EPERM) and no rename that cannot
// replace (a rename with flags answers EINVAL), and makes no unnamed files.
// Usage: zuleko_refusing_fuse <backing folder> <mount point>; it stays in
// the foreground until unmounted.
#define FUSE_USE_VERSION 31
#include <dirent.h>
#include <fcntl.h>
#include <fuse.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace {

// Set once in main before fuse_main starts; each handler that takes a path reads it through Real,
// so it must not change while the file system is mounted.
std::string backing;

// FUSE hands over paths that begin with "/", counted from the mount point, so joining the two is
// enough: "/tmp/b" and "/undo" give "/tmp/b/undo".
std::string Real(const char* path) { return backing + path; }

// libfuse expects a failure as a negative errno, while the C library answers -1 and sets errno: -1
// with ENOENT becomes -2. Results from zero up pass through, which keeps the byte counts of Read
// and Write.
int Result(int outcome) { return outcome < 0 ? -errno : outcome; }

int GetAttributes(const char* path, struct stat* st, fuse_file_info*) {
  return Result(lstat(Real(path).c_str(), st));
}

int ReadFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*,
               fuse_readdir_flags) {
  DIR* folder = opendir(Real(path).c_str());
  if (folder == nullptr) return -errno;
  // The whole folder is listed in one go: the offset given to fill is 0, which tells libfuse to do
  // the buffering, so the offset passed in can be ignored.
  while (const dirent* entry = readdir(folder)) {
    struct stat st {};
    st.st_ino = entry->d_ino;
    // DTTOIF moves the entry type into the file type bits of a mode. Permissions are not filled in
    // here; they come from GetAttributes.
    st.st_mode = static_cast<mode_t>(DTTOIF(entry->d_type));
    fill(buffer, entry->d_name, &st, 0, static_cast<fuse_fill_dir_flags>(0));
  }
  closedir(folder);
  return 0;
}

int Open(const char* path, fuse_file_info* file) {
  const int fd = open(Real(path).c_str(), file->flags);
  if (fd < 0) return -errno;
  // The descriptor travels in fh from Open or Create to Read, Write and Sync, until Release closes
  // it.
  file->fh = static_cast<uint64_t>(fd);
  return 0;
}

int Create(const char* path, mode_t mode, fuse_file_info* file) {
  const int fd = open(Real(path).c_str(), file->flags, mode);
  if (fd < 0) return -errno;
  file->fh = static_cast<uint64_t>(fd);
  return 0;
}

int Read(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  // The offset comes with the request, so pread and pwrite are used and the descriptor's own
  // position plays no part.
  return Result(static_cast<int>(pread(static_cast<int>(file->fh), buffer, size, offset)));
}

int Write(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file) {
  return Result(static_cast<int>(pwrite(static_cast<int>(file->fh), buffer, size, offset)));
}

int Release(const char*, fuse_file_info* file) { return Result(close(static_cast<int>(file->fh))); }

int Sync(const char*, int, fuse_file_info* file) {
  return Result(fsync(static_cast<int>(file->fh)));
}

int Unlink(const char* path) { return Result(unlink(Real(path).c_str())); }
int MakeFolder(const char* path, mode_t mode) { return Result(mkdir(Real(path).c_str(), mode)); }
int RemoveFolder(const char* path) { return Result(rmdir(Real(path).c_str())); }

int Rename(const char* from, const char* to, unsigned int flags) {
  // Refused before the backing folder is touched. With flags of 0 this is a plain rename, which
  // replaces what stands at the new name.
  if (flags != 0) return -EINVAL;
  return Result(rename(Real(from).c_str(), Real(to).c_str()));
}

int Link(const char*, const char*) { return -EPERM; }

int ChangeMode(const char* path, mode_t mode, fuse_file_info*) {
  return Result(chmod(Real(path).c_str(), mode));
}

int Truncate(const char* path, off_t size, fuse_file_info*) {
  return Result(truncate(Real(path).c_str(), size));
}

int SetTimes(const char* path, const timespec times[2], fuse_file_info*) {
  return Result(utimensat(AT_FDCWD, Real(path).c_str(), times, AT_SYMLINK_NOFOLLOW));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <backing folder> <mount point>\n", argv[0]);
    return 2;
  }
  backing = argv[1];
  // Value-initialised, so that operations not set below stay null and libfuse treats them as not
  // supported.
  fuse_operations operations{};
  operations.getattr = GetAttributes;
  operations.readdir = ReadFolder;
  operations.open = Open;
  operations.create = Create;
  operations.read = Read;
  operations.write = Write;
  operations.release = Release;
  operations.fsync = Sync;
  operations.unlink = Unlink;
  operations.mkdir = MakeFolder;
  operations.rmdir = RemoveFolder;
  operations.rename = Rename;
  operations.link = Link;
  operations.chmod = ChangeMode;
  operations.truncate = Truncate;
  operations.utimens = SetTimes;
  char program[] = "zuleko_refusing_fuse";
  char foreground[] = "-f";
  char single_thread[] = "-s";
  // Staying in the foreground keeps the server in the process that was started, so whoever forked
  // it can wait for it and signal it by that pid. The count of 4 leaves out the closing null.
  char* fuse_arguments[] = {program, foreground, single_thread, argv[2], nullptr};
  return fuse_main(4, fuse_arguments, &operations, nullptr);
}
