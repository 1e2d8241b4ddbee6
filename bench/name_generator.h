// Realistic transliterated track names for the benchmarks: "artist - title"
// and its usual variants, 20 to 60 characters, the same for the same seed on
// every machine.
#ifndef ZULEKO_BENCH_NAME_GENERATOR_H_
#define ZULEKO_BENCH_NAME_GENERATOR_H_

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace zuleko::bench {

class NameGenerator {
 public:
  explicit NameGenerator(std::uint32_t seed) : random_(seed) {}

  // One ASCII file name with its extension; repeats are possible.
  std::string Next();

 private:
  // std::mt19937's sequence is fixed by the standard; the distributions are
  // not, so the picking is done here.
  std::size_t Below(std::size_t bound) { return random_() % bound; }
  std::string Words(std::size_t min_count, std::size_t max_count);
  std::string Artist();
  std::string Candidate();

  std::mt19937 random_;
};

// `count` different names from one seed, in the order generated.
std::vector<std::string> DistinctNames(std::size_t count, std::uint32_t seed);

}  // namespace zuleko::bench

#endif  // ZULEKO_BENCH_NAME_GENERATOR_H_
