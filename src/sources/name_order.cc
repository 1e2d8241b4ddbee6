#include "sources/name_order.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "text/cp1251.h"

namespace zuleko::sources {
namespace {

// For each CP1251 byte, its place among the code page's characters in the
// order of their code points, from 1; 0 stands for "no byte" (a name holds
// no NUL), so that a shorter name orders first.
using Ranks = std::array<std::uint8_t, 256>;

Ranks MakeRanks() {
  std::array<char16_t, 256> code_points{};
  for (int byte = 0; byte < 256; ++byte) {
    code_points[static_cast<std::size_t>(byte)] =
        text::Cp1251ToUtf16(std::string(1, static_cast<char>(byte)))[0];
  }
  std::array<std::uint8_t, 256> bytes{};
  std::iota(bytes.begin(), bytes.end(), 0);
  std::sort(bytes.begin(), bytes.end(),
            [&](std::uint8_t a, std::uint8_t b) { return code_points[a] < code_points[b]; });
  Ranks ranks{};
  for (std::size_t place = 0; place < bytes.size(); ++place) {
    ranks[bytes[place]] = static_cast<std::uint8_t>(place);  // NUL has place 0
  }
  return ranks;
}

const Ranks& RanksOfBytes() {
  static const Ranks ranks = MakeRanks();
  return ranks;
}

std::uint8_t RankAt(const Ranks& ranks, std::string_view name, std::size_t i) {
  return i < name.size() ? ranks[static_cast<unsigned char>(name[i])] : 0;
}

// A name to sort, by its place in the list, with the ranks of its first
// sixteen bytes as two numbers that order as the names do, so that most
// comparisons end without reading the name: names of tracks often begin
// alike ("01 - Artist - ").
struct SortKey {
  std::uint64_t head;  // bytes 0 to 7
  std::uint64_t next;  // bytes 8 to 15
  std::size_t index;
};

constexpr std::size_t kKeyBytes = 16;

std::uint64_t EightRanksOf(const Ranks& ranks, std::string_view name, std::size_t from) {
  std::uint64_t key = 0;
  for (std::size_t i = from; i < from + 8; ++i) key = (key << 8) | RankAt(ranks, name, i);
  return key;
}

bool PrecedesFrom(const Ranks& ranks, std::string_view a, std::string_view b, std::size_t from) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = from; i < common; ++i) {
    const std::uint8_t ra = RankAt(ranks, a, i);
    const std::uint8_t rb = RankAt(ranks, b, i);
    if (ra != rb) return ra < rb;
  }
  return a.size() < b.size();
}

}  // namespace

bool NamePrecedes(std::string_view a, std::string_view b) {
  return PrecedesFrom(RanksOfBytes(), a, b, 0);
}

platform::NameList SortedNames(const platform::NameList& names) {
  const Ranks& ranks = RanksOfBytes();
  std::vector<SortKey> keys;
  keys.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    keys.push_back({EightRanksOf(ranks, names[i], 0), EightRanksOf(ranks, names[i], 8), i});
  }
  std::sort(keys.begin(), keys.end(), [&](const SortKey& a, const SortKey& b) {
    if (a.head != b.head) return a.head < b.head;
    if (a.next != b.next) return a.next < b.next;
    // Alike in their first sixteen bytes.
    return PrecedesFrom(ranks, names[a.index], names[b.index], kKeyBytes);
  });
  platform::NameList sorted;
  sorted.Reserve(names.size(), names.ByteCount());
  for (const SortKey& key : keys) sorted.Add(names[key.index]);
  return sorted;
}

}  // namespace zuleko::sources
