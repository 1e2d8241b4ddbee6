// Makes a folder of empty files with generated transliterated names, and the
// lists of the renames that runs of ZuLeKo make there, for the floor program:
// one for a run with its defaults, one for a run with /nocap.
//
//   zuleko_bench_folder <new folder> <file count> <list file> <nocap list file> [seed]
//
// A list holds "old\0new\0" per file, bare UTF-8 names, sorted by old name as
// the program's folder listing sorts them. Names whose new name would be
// another file's new name (ja and ya both give я), or the name itself, are
// left out, so that every rename of either run succeeds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/name_generator.h"
#include "convert/capitalization.h"
#include "convert/name_converter.h"
#include "text/cp1251.h"

namespace {

struct Rename {  // bare UTF-8 names
  std::string old_name;
  std::string new_name;        // with capitals, as by default
  std::string new_name_nocap;  // as with /nocap
};

// What the program gives a bare name in a scan on POSIX.
std::string NewNameOf(const std::string& name, bool capitals) {
  const auto posix = zuleko::text::PathSyntax::Posix();
  std::string converted = zuleko::convert::ConvertFileName(name, false, posix);
  if (capitals) converted = zuleko::convert::CapitalizeFileName(converted, posix);
  return zuleko::text::Cp1251ToUtf8(converted);
}

std::vector<Rename> PlanRenames(std::size_t count, std::uint32_t seed) {
  zuleko::bench::NameGenerator generator(seed);
  std::unordered_set<std::string> taken;  // old and new names alike
  std::vector<Rename> renames;
  renames.reserve(count);
  while (renames.size() < count) {
    Rename rename{generator.Next(), "", ""};
    rename.new_name = NewNameOf(rename.old_name, true);
    rename.new_name_nocap = NewNameOf(rename.old_name, false);
    const std::string* names[] = {&rename.old_name, &rename.new_name, &rename.new_name_nocap};
    if (rename.old_name == rename.new_name || rename.old_name == rename.new_name_nocap ||
        std::any_of(std::begin(names), std::end(names),
                    [&taken](const std::string* name) { return taken.count(*name) > 0; })) {
      continue;
    }
    for (const std::string* name : names) taken.insert(*name);
    renames.push_back(std::move(rename));
  }
  std::sort(renames.begin(), renames.end(),
            [](const Rename& a, const Rename& b) { return a.old_name < b.old_name; });
  return renames;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: zuleko_bench_folder <new folder> <file count> <list file> "
                 "<nocap list file> [seed]\n";
    return 2;
  }
  const std::string folder = argv[1];
  const std::size_t count = std::strtoul(argv[2], nullptr, 10);
  const std::uint32_t seed = argc == 6 ? std::strtoul(argv[5], nullptr, 10) : 2024;

  if (mkdir(folder.c_str(), 0777) != 0) {
    std::perror(folder.c_str());
    return 1;
  }
  const std::vector<Rename> renames = PlanRenames(count, seed);
  std::ofstream list(argv[3], std::ios::binary);
  std::ofstream nocap_list(argv[4], std::ios::binary);
  for (const Rename& rename : renames) {
    const std::string path = folder + "/" + rename.old_name;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0 || close(fd) != 0) {
      std::perror(path.c_str());
      return 1;
    }
    list << rename.old_name << '\0' << rename.new_name << '\0';
    nocap_list << rename.old_name << '\0' << rename.new_name_nocap << '\0';
  }
  if (!list.flush() || !nocap_list.flush()) {
    std::cerr << "cannot write the lists\n";
    return 1;
  }
  return 0;
}
