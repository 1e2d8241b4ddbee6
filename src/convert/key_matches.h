// Where the table's keys stand in a file name, and which of them the rows
// replace. The rows are applied one after another, each replacing its key
// wherever it stands; a replacement never makes a new match and no later key
// matches across one (the prepared table makes sure of both), so every match
// the rows replace stands in the name as it was given. A match that overlaps
// no other is always replaced; between matches that overlap, the rows decide
// in their order.
#ifndef ZULEKO_CONVERT_KEY_MATCHES_H_
#define ZULEKO_CONVERT_KEY_MATCHES_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "convert/prepared_table.h"

namespace zuleko::convert {

struct KeyMatch {
  std::size_t begin;  // positions in the path
  std::size_t end;
  const KeyRule* rule;
  bool replaced;
};

// A group of matches: a handful at most in a real name, held in place; only
// a text made to chain keys needs the heap.
class KeyMatches {
 public:
  KeyMatches() = default;
  KeyMatches(const KeyMatches&) = delete;
  KeyMatches& operator=(const KeyMatches&) = delete;

  void Clear() { size_ = 0; }
  void Add(const KeyMatch& match) {
    if (size_ == capacity_) Grow();
    data_[size_++] = match;
  }
  KeyMatch* begin() { return data_; }
  KeyMatch* end() { return data_ + size_; }
  const KeyMatch* begin() const { return data_; }
  const KeyMatch* end() const { return data_ + size_; }

 private:
  void Grow();

  std::array<KeyMatch, 16> held_;
  std::vector<KeyMatch> spilled_;
  KeyMatch* data_ = held_.data();
  std::size_t size_ = 0;
  std::size_t capacity_ = held_.size();
};

// The list of rules whose key may start at `at`; at + 1 must be readable.
inline unsigned RuleListAt(const unsigned char* bytes, std::size_t at, const PreparedTable& table) {
  return table.pair_marks[PairIndex(bytes + at)] >> kRuleListShift;
}

// Whether the rule's key stands at `at` in `path` and ends by `stem_end`.
inline bool KeyStandsAt(const KeyRule& rule, std::string_view path, std::size_t at,
                        std::size_t stem_end) {
  if (rule.size > stem_end - at) return false;
  if (path.size() - at >= 8) {
    std::uint64_t word;
    std::memcpy(&word, path.data() + at, 8);
    return ((word | rule.case_word) & rule.mask) == rule.key_word;
  }
  for (std::size_t i = 0; i < rule.size; ++i) {
    if ((static_cast<unsigned char>(path[at + i]) | rule.case_bits[i]) != rule.key[i]) {
      return false;
    }
  }
  return true;
}

// The usual case, decided in line: only one key may start at `begin` (its
// list of rules is `rule_list`), and
// either it does not stand there, or it does and every key that may start
// within it comes later in the table. Then that key is decided first among
// all that overlap it, and is replaced; those that start within it are not,
// and take no bytes from any other. Then `decided` is set and `rule` is the
// key replaced at `begin`, or null for none; otherwise FindMatchGroup
// decides.
struct LoneMatch {
  bool decided;
  const KeyRule* rule;
};
inline LoneMatch FindLoneMatch(std::string_view path, std::size_t begin, unsigned rule_list,
                               std::size_t stem_end, bool no_dic, const PreparedTable& table) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
  const int sole = table.sole_rule[rule_list];
  if (sole < 0) return {false, nullptr};
  const KeyRule& rule = table.rules[static_cast<std::size_t>(sole)];
  if ((no_dic && rule.dictionary) || !KeyStandsAt(rule, path, begin, stem_end)) {
    return {true, nullptr};
  }
  // No key starts at the stem's last byte.
  const std::size_t end = std::min(begin + rule.size, stem_end - 1);
  for (std::size_t at = begin + 1; at < end; ++at) {
    if (table.first_row[RuleListAt(bytes, at, table)] < rule.row) return {false, nullptr};
  }
  return {true, &rule};
}

// Fills `group` with the matches that start at `begin` in `path` and every
// match that overlaps them, directly or through others, all ending by
// `stem_end` (no dictionary row's under `no_dic`), ordered by where they
// begin, and marks those the rows replace. Returns where the group ends:
// behind its last byte, or `begin` when no key stands there after all.
// Needs begin + 1 < stem_end.
std::size_t FindMatchGroup(std::string_view path, std::size_t begin, std::size_t stem_end,
                           bool no_dic, const PreparedTable& table, KeyMatches& group);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_KEY_MATCHES_H_
