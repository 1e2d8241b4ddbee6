// The floor of a whole run: only the renames, with the same system call and
// the same kind of paths the program uses, from a list made beforehand. It
// does as little else as it can, so that it is a fair floor.
//
//   zuleko_floor <folder> <list file>
//
// The list holds "old\0new\0" per file, bare names in the folder. Exits 1 if
// any rename fails, so that a floor that did less work is never reported.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zuleko_floor <folder> <list file>\n";
    return 2;
  }
  std::string list;
  if (!ReadWhole(argv[2], list)) {
    std::perror(argv[2]);
    return 2;
  }
  const std::string prefix = std::string(argv[1]) + "/";
  std::string from = prefix;
  std::string to = prefix;

  int failed = 0;
  std::string_view rest = list;
  while (!rest.empty()) {
    const std::size_t old_end = rest.find('\0');
    const std::size_t new_end = rest.find('\0', old_end + 1);
    if (new_end == std::string_view::npos) break;
    from.replace(prefix.size(), std::string::npos, rest.substr(0, old_end));
    to.replace(prefix.size(), std::string::npos, rest.substr(old_end + 1, new_end - old_end - 1));
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
      std::perror(from.c_str());
      ++failed;
    }
    rest.remove_prefix(new_end + 1);
  }
  return failed == 0 ? 0 : 1;
}
