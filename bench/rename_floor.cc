// The floor of a whole run: only the renames, with the same system call and
// the same kind of paths the program uses, from a list made beforehand.
//
//   zuleko_floor <folder> <list file>
//
// The list holds "old\0new\0" per file, bare names in the folder. Exits 1 if
// any rename fails, so that a floor that did less work is never reported.
#include <fcntl.h>
#include <stdio.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zuleko_floor <folder> <list file>\n";
    return 2;
  }
  const std::string prefix = std::string(argv[1]) + "/";
  std::ifstream in(argv[2], std::ios::binary);
  std::ostringstream content;
  if (!(content << in.rdbuf())) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 2;
  }
  const std::string list = content.str();

  int failed = 0;
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t old_end = list.find('\0', at);
    const std::size_t new_end = list.find('\0', old_end + 1);
    if (old_end == std::string::npos || new_end == std::string::npos) break;
    const std::string from = prefix + list.substr(at, old_end - at);
    const std::string to = prefix + list.substr(old_end + 1, new_end - old_end - 1);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
      std::perror(from.c_str());
      ++failed;
    }
    at = new_end + 1;
  }
  return failed == 0 ? 0 : 1;
}
