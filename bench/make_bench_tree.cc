// Makes a tree of folders of empty files with generated transliterated names,
// as a music collection is laid out (artists, their albums, the tracks), and
// the list of the renames that "zuleko /silent /subdirs /dirnames" makes
// there, in the order it makes them, for the floor program.
//
//   zuleko_bench_tree <new folder> <folder count> <file count> <list file> [seed]
//
// The list holds "old\0new\0" per rename, UTF-8 paths relative to the new
// folder, each through the old names of the folders above it (they are
// renamed after what is in them). Names are all different, old and new
// alike, so that every rename succeeds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "bench/name_generator.h"
#include "convert/capitalization.h"
#include "convert/name_converter.h"
#include "text/cp1251.h"

namespace {

struct Named {  // bare UTF-8 names
  std::string old_name;
  std::string new_name;
};

struct Album {
  Named name;
  std::vector<Named> tracks;
};

struct Artist {
  Named name;
  std::vector<Album> albums;
};

// Gives out names no other entry of the tree has, before or after renaming.
class NamePlanner {
 public:
  explicit NamePlanner(std::uint32_t seed) : generator_(seed) {}

  Named File() { return Next(false); }
  Named Folder() { return Next(true); }

 private:
  Named Next(bool folder) {
    const auto posix = zuleko::text::PathSyntax::Posix();
    for (;;) {
      std::string name = generator_.Next();
      if (folder) name = name.substr(0, name.rfind('.'));
      std::string converted = folder ? zuleko::convert::ConvertFolderName(name, false, posix)
                                     : zuleko::convert::ConvertFileName(name, false, posix);
      const std::string new_name =
          zuleko::text::Cp1251ToUtf8(zuleko::convert::CapitalizeFileName(converted, posix));
      if (name.empty() || name == new_name || taken_.count(name) || taken_.count(new_name)) {
        continue;
      }
      taken_.insert(name);
      taken_.insert(new_name);
      return {name, new_name};
    }
  }

  zuleko::bench::NameGenerator generator_;
  std::unordered_set<std::string> taken_;
};

bool ByOldName(const Named& a, const Named& b) { return a.old_name < b.old_name; }

bool MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0777) == 0) return true;
  std::perror(path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: zuleko_bench_tree <new folder> <folder count> <file count> <list file> "
                 "[seed]\n";
    return 2;
  }
  const std::string top = argv[1];
  const std::size_t folders = std::strtoul(argv[2], nullptr, 10);
  const std::size_t files = std::strtoul(argv[3], nullptr, 10);
  const std::uint32_t seed = argc == 6 ? std::strtoul(argv[5], nullptr, 10) : 2024;

  // As many artists as each has albums, or near it: 100 artists of 99
  // albums make 10,000 folders.
  const std::size_t artist_count = std::max<std::size_t>(1, std::lround(std::sqrt(folders)));
  const std::size_t albums_each = std::max<std::size_t>(1, folders / artist_count - 1);
  NamePlanner planner(seed);
  std::vector<Artist> artists(artist_count);
  for (Artist& artist : artists) {
    artist.name = planner.Folder();
    artist.albums.resize(albums_each);
    for (Album& album : artist.albums) album.name = planner.Folder();
  }
  for (std::size_t i = 0; i < files; ++i) {
    const std::size_t album = i / artist_count % albums_each;
    artists[i % artist_count].albums[album].tracks.push_back(planner.File());
  }

  // Sorted by name as the program's listing sorts them, so that the list
  // comes in the order of its moves.
  std::sort(artists.begin(), artists.end(),
            [](const Artist& a, const Artist& b) { return ByOldName(a.name, b.name); });
  if (!MakeFolder(top)) return 1;
  std::ofstream list(argv[4], std::ios::binary);
  for (Artist& artist : artists) {
    std::sort(artist.albums.begin(), artist.albums.end(),
              [](const Album& a, const Album& b) { return ByOldName(a.name, b.name); });
    const std::string artist_path = artist.name.old_name;
    if (!MakeFolder(top + "/" + artist_path)) return 1;
    for (Album& album : artist.albums) {
      std::sort(album.tracks.begin(), album.tracks.end(), ByOldName);
      const std::string album_path = artist_path + "/" + album.name.old_name;
      if (!MakeFolder(top + "/" + album_path)) return 1;
      for (const Named& track : album.tracks) {
        const std::string path = top + "/" + album_path + "/" + track.old_name;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 || close(fd) != 0) {
          std::perror(path.c_str());
          return 1;
        }
        list << album_path << '/' << track.old_name << '\0' << album_path << '/' << track.new_name
             << '\0';
      }
      list << album_path << '\0' << artist_path << '/' << album.name.new_name << '\0';
    }
    list << artist_path << '\0' << artist.name.new_name << '\0';
  }
  if (!list.flush()) {
    std::cerr << "cannot write the list\n";
    return 1;
  }
  return 0;
}
