#include "convert/key_matches.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace zuleko::convert {
namespace {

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

std::size_t FindMatchGroup(std::string_view path, std::size_t begin, std::size_t stem_end,
                           bool no_dic, const PreparedTable& table, KeyMatches& group) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
  group.Clear();
  // Every byte from `begin` up to `end` lies in a match of the group, so any
  // match that starts there overlaps one. Keys hold no byte that may end a
  // path prefix, so no such byte stands there either.
  std::size_t end = begin + 1;
  for (std::size_t at = begin; at < end && at + 1 < stem_end; ++at) {
    const unsigned list = RuleListAt(bytes, at, table);
    for (std::size_t i = table.rule_list_begin[list]; i < table.rule_list_begin[list + 1]; ++i) {
      const KeyRule& rule = table.rules[i];
      if ((no_dic && rule.dictionary) || !KeyStandsAt(rule, path, at, stem_end)) continue;
      group.Add({at, at + rule.size, &rule, false});
      end = std::max(end, at + rule.size);
    }
  }
  if (group.begin() == group.end()) return begin;
  if (group.begin() + 1 == group.end()) {
    group.begin()->replaced = true;
  } else {
    DecideOverlapping(group.begin(), group.end());
  }
  return end;
}

}  // namespace zuleko::convert
