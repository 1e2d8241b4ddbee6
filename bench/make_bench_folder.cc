// Makes a folder of empty files with generated transliterated names, and the
// list of the renames a run of ZuLeKo makes there, for the floor program.
//
//   zuleko_bench_folder <new folder> <file count> <list file> [seed]
//
// The list holds "old\0new\0" per file, bare UTF-8 names, sorted by old name
// as the program's folder listing sorts them. Names whose new name would be
// another file's new name (ja and ya both give я) are left out, so that every
// rename of the run succeeds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/name_generator.h"
#include "convert/capitalization.h"
#include "convert/name_converter.h"
#include "text/cp1251.h"

namespace {

using Rename = std::pair<std::string, std::string>;  // bare UTF-8 names

// What the program gives a bare name in a scan on POSIX, with its defaults.
std::string NewNameOf(const std::string& name) {
  const auto posix = zuleko::text::PathSyntax::Posix();
  return zuleko::text::Cp1251ToUtf8(zuleko::convert::CapitalizeFileName(
      zuleko::convert::ConvertFileName(name, false, posix), posix));
}

std::vector<Rename> PlanRenames(std::size_t count, std::uint32_t seed) {
  zuleko::bench::NameGenerator generator(seed);
  std::unordered_set<std::string> taken;  // old and new names alike
  std::vector<Rename> renames;
  renames.reserve(count);
  while (renames.size() < count) {
    std::string old_name = generator.Next();
    std::string new_name = NewNameOf(old_name);
    if (old_name == new_name || taken.count(old_name) || taken.count(new_name)) continue;
    taken.insert(old_name);
    taken.insert(new_name);
    renames.emplace_back(std::move(old_name), std::move(new_name));
  }
  std::sort(renames.begin(), renames.end());
  return renames;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: zuleko_bench_folder <new folder> <file count> <list file> [seed]\n";
    return 2;
  }
  const std::string folder = argv[1];
  const std::size_t count = std::strtoul(argv[2], nullptr, 10);
  const std::uint32_t seed = argc == 5 ? std::strtoul(argv[4], nullptr, 10) : 2024;

  if (mkdir(folder.c_str(), 0777) != 0) {
    std::perror(folder.c_str());
    return 1;
  }
  const std::vector<Rename> renames = PlanRenames(count, seed);
  std::ofstream list(argv[3], std::ios::binary);
  for (const auto& [old_name, new_name] : renames) {
    const std::string path = folder + "/" + old_name;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0 || close(fd) != 0) {
      std::perror(path.c_str());
      return 1;
    }
    list << old_name << '\0' << new_name << '\0';
  }
  if (!list.flush()) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 1;
  }
  return 0;
}
