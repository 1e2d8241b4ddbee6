#include "convert/key_matches.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace zuleko::convert {
namespace {

// Adds the matches of the rules whose key starts at `begin` and ends within
// the stem.
void AddMatchesAt(const unsigned char* bytes, std::size_t begin, std::size_t stem_end, bool no_dic,
                  const PreparedTable& table, KeyMatches& matches) {
  if (stem_end - begin < 2) return;  // every key has two bytes at least
  const unsigned slot = PreparedTable::PairSlot(bytes[begin], bytes[begin + 1]);
  for (std::size_t i = table.rules_by_pair_slot_begin[slot];
       i < table.rules_by_pair_slot_begin[slot + 1]; ++i) {
    const KeyRule& rule = table.rules_by_pair_slot[i];
    const std::size_t size = rule.key.size();
    if ((no_dic && rule.dictionary) || size > stem_end - begin) continue;
    const auto& fold = rule.ignores_case ? table.lower : table.same;
    std::size_t k = 0;
    while (k < size && fold[bytes[begin + k]] == static_cast<unsigned char>(rule.key[k])) ++k;
    if (k == size) matches.Add({begin, begin + size, &rule, false});
  }
}

// One bit for each position from `low` up to `high` (at most 64 of them),
// set where a key may start or the path prefix may end; `after` is the byte
// after position high - 1. Branch-free, so that the many positions where
// nothing starts cost no mispredicted branch.
std::uint64_t MarkedPositions(const unsigned char* bytes, std::size_t low, std::size_t high,
                              unsigned char after, const PreparedTable& table) {
  std::uint64_t bits = table.pair_marks[bytes[high - 1] | after << 8];
  for (std::size_t at = high - 1; at-- > low;) {
    bits = bits << 1 | table.pair_marks[bytes[at] | bytes[at + 1] << 8];
  }
  return bits;
}

// Decides between matches that overlap, as the rows do: row by row, and
// within a row from left to right, a match is replaced when none of its
// bytes went to a match replaced before it.
void DecideOverlapping(KeyMatch* first, KeyMatch* last) {
  std::sort(first, last, [](const KeyMatch& a, const KeyMatch& b) {
    return std::tie(a.rule->row, a.begin) < std::tie(b.rule->row, b.begin);
  });
  for (KeyMatch* match = first; match != last; ++match) {
    match->replaced = std::none_of(first, match, [match](const KeyMatch& earlier) {
      return earlier.replaced && earlier.begin < match->end && match->begin < earlier.end;
    });
  }
  std::sort(first, last, [](const KeyMatch& a, const KeyMatch& b) { return a.begin < b.begin; });
}

}  // namespace

void KeyMatches::Grow() {
  if (spilled_.empty()) spilled_.assign(held_.begin(), held_.end());
  spilled_.resize(spilled_.size() * 2);
  data_ = spilled_.data();
  capacity_ = spilled_.size();
}

std::size_t FindKeyMatches(std::string_view path, std::size_t stem_end, bool no_dic,
                           const text::PathSyntax& syntax, KeyMatches& matches) {
  const PreparedTable& table = PreparedTransliterationTable();
  const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
  // Backwards, 64 positions at a time, so that the path prefix is found on the
  // way. No key starts at the stem's last byte, so what stands after it only
  // matters for a delimiter, and every pair that starts with one has its bit.
  std::size_t stem_begin = 0;
  unsigned char after = 0;
  for (std::size_t high = stem_end; high > 0 && stem_begin == 0;) {
    const std::size_t low = high > 64 ? high - 64 : 0;
    for (std::uint64_t bits = MarkedPositions(bytes, low, high, after, table); bits != 0;) {
      const int bit = 63 - __builtin_clzll(bits);  // the highest first
      bits &= ~(std::uint64_t{1} << bit);
      const std::size_t at = low + static_cast<std::size_t>(bit);
      if (table.may_delimit[bytes[at]] && syntax.IsDelimiter(static_cast<char>(bytes[at]))) {
        stem_begin = at + 1;
        break;
      }
      AddMatchesAt(bytes, at, stem_end, no_dic, table, matches);
    }
    after = bytes[low];
    high = low;
  }
  std::reverse(matches.begin(), matches.end());
  return stem_begin;
}

void MarkReplacedMatches(KeyMatches& matches) {
  // A match that overlaps no other is always replaced: nothing else can take
  // its bytes. Overlapping ones come in small groups.
  KeyMatch* group = matches.begin();
  while (group != matches.end()) {
    std::size_t group_end = group->end;
    KeyMatch* next = group + 1;
    for (; next != matches.end() && next->begin < group_end; ++next) {
      group_end = std::max(group_end, next->end);
    }
    if (next == group + 1) {
      group->replaced = true;
    } else {
      DecideOverlapping(group, next);
    }
    group = next;
  }
}

}  // namespace zuleko::convert
