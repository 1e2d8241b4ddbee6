// Converts names with /smart's converter and the system's Russian
// dictionary, for counting its instructions per name under callgrind
// (bench/smart-cost): realistic names (the micro-benchmark's track names)
// or hostile ones (three long words of letters whose readings are all
// ambiguous: every piece has two or more Cyrillic readings).
//
//   zuleko_smart_names <realistic|hostile> <count> [<dictionary stem>]
//
// The dictionary stem defaults to /usr/share/hunspell/ru_RU.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/name_generator.h"
#include "convert/lexicon.h"
#include "convert/smart_converter.h"

namespace {

std::string ContentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Words of 8 to 14 pieces, each of which Latin leaves open.
std::vector<std::string> HostileNames(std::size_t count, std::uint32_t seed) {
  static const char* const kPieces[] = {"sh", "ts", "ye", "ia", "e",  "i",  "y",
                                        "c",  "tz", "kh", "ie", "iy", "yo", "ck"};
  std::mt19937 random(seed);
  std::vector<std::string> names;
  for (std::size_t n = 0; n < count; ++n) {
    std::string name;
    for (int word = 0; word < 3; ++word) {
      if (word > 0) name += " - ";
      const std::size_t pieces = 8 + random() % 7;
      for (std::size_t piece = 0; piece < pieces; ++piece) {
        // Consonants between the ambiguous pieces, as in real words.
        name += "bdlmnprtv"[random() % 9];
        name += kPieces[random() % (sizeof kPieces / sizeof kPieces[0])];
      }
    }
    names.push_back(name + ".mp3");
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zuleko_smart_names <realistic|hostile> <count> [<dictionary stem>]\n";
    return 2;
  }
  const std::string kind = argv[1];
  const auto count = static_cast<std::size_t>(std::strtoul(argv[2], nullptr, 10));
  const std::string stem = argc > 3 ? argv[3] : "/usr/share/hunspell/ru_RU";
  const std::optional<zuleko::convert::Lexicon> lexicon =
      zuleko::convert::Lexicon::FromHunspell(ContentOf(stem + ".dic"), ContentOf(stem + ".aff"));
  if (!lexicon) {
    std::cerr << "no dictionary at " << stem << ".dic/.aff\n";
    return 1;
  }
  const std::vector<std::string> names =
      kind == "hostile" ? HostileNames(count, 1) : zuleko::bench::DistinctNames(count, 1);
  zuleko::convert::SmartConverter converter(&*lexicon);
  const auto posix = zuleko::text::PathSyntax::Posix();
  std::size_t total = 0;  // printed, so that no conversion can be left out
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& name : names) total += converter.ConvertFileName(name, posix).size();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  std::cout << names.size() << " " << kind << " names, " << total << " bytes, "
            << spent.count() / static_cast<double>(names.empty() ? 1 : names.size())
            << " us a name\n";
  return 0;
}
