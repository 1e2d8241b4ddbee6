// Converts the micro-benchmark's typical names, a given number of rounds: a
// fixed amount of work, for counting the converter's instructions under
// callgrind (bench/converter-instructions).
//
//   zuleko_convert_names <rounds>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/name_generator.h"
#include "convert/name_converter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zuleko_convert_names <rounds>\n";
    return 2;
  }
  const long rounds = std::strtol(argv[1], nullptr, 10);
  const std::vector<std::string> names = zuleko::bench::DistinctNames(4096, 1);
  const auto posix = zuleko::text::PathSyntax::Posix();
  std::size_t total = 0;  // printed, so that no conversion can be left out
  for (long round = 0; round < rounds; ++round) {
    for (const std::string& name : names) {
      total += zuleko::convert::ConvertFileName(name, false, posix).size();
    }
  }
  std::cout << names.size() << " names, " << rounds << " rounds, " << total << " bytes\n";
  return 0;
}
