// The floor of a whole run: only the renames, never replacing a file, from a
// list made beforehand. It does as little else as it can, so that it is a
// fair floor.
//
//   zuleko_floor [--full-paths] <folder> <list file>
//
// By default it opens the folder once and renames names relative to it
// (renameat2 on the folder's descriptor), the cheapest way to make the same
// renames. With --full-paths it renames full paths from the current folder,
// as a program does that resolves every path anew.
//
// The list holds "old\0new\0" per file, bare names in the folder, or paths
// relative to it (a tree, its folders renamed after what is in them). Exits 1 if
// any rename fails, so that a floor that did less work is never reported.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace {

bool ReadWhole(const char* path, std::string& content) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || fstat(fd, &st) != 0) return false;
  content.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = read(fd, content.data() + done, content.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  return done == content.size();
}

// Calls rename(old, new) for each pair of the list, the names NUL-terminated
// where they stand in it; returns how many failed.
template <typename Rename>
int RenameEach(std::string& list, Rename rename) {
  int failed = 0;
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t old_end = list.find('\0', at);
    const std::size_t new_end = list.find('\0', old_end + 1);
    if (new_end == std::string::npos) break;
    if (!rename(list.data() + at, list.data() + old_end + 1)) ++failed;
    at = new_end + 1;
  }
  return failed;
}

}  // namespace

int main(int argc, char** argv) {
  const bool full_paths = argc == 4 && std::strcmp(argv[1], "--full-paths") == 0;
  if (argc != (full_paths ? 4 : 3)) {
    std::cerr << "usage: zuleko_floor [--full-paths] <folder> <list file>\n";
    return 2;
  }
  const char* folder = argv[argc - 2];
  std::string list;
  if (!ReadWhole(argv[argc - 1], list)) {
    std::perror(argv[argc - 1]);
    return 2;
  }

  int failed = 0;
  if (full_paths) {
    const std::string prefix = std::string(folder) + "/";
    std::string from = prefix;
    std::string to = prefix;
    failed = RenameEach(list, [&](const char* old_name, const char* new_name) {
      from.replace(prefix.size(), std::string::npos, old_name);
      to.replace(prefix.size(), std::string::npos, new_name);
      if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
      }
      std::perror(from.c_str());
      return false;
    });
  } else {
    const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
      std::perror(folder);
      return 2;
    }
    failed = RenameEach(list, [dir](const char* old_name, const char* new_name) {
      if (renameat2(dir, old_name, dir, new_name, RENAME_NOREPLACE) == 0) return true;
      std::perror(old_name);
      return false;
    });
    close(dir);
  }
  return failed == 0 ? 0 : 1;
}
