// The transliteration table prepared once for a converter that reads a name
// once instead of once per row. Nothing here changes a result; it holds the
// table in the shapes that fast scanning needs.
#ifndef ZULEKO_CONVERT_PREPARED_TABLE_H_
#define ZULEKO_CONVERT_PREPARED_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "convert/transliteration_table.h"

namespace zuleko::convert {

// A row that replaces its key wherever the key stands. Every other row turns
// one byte into one byte and is part of the byte map.
struct KeyRule {
  int row;
  bool dictionary;    // skipped under /nodic
  bool ignores_case;  // compares through the code page's lower-casing
  std::string key;    // lower-cased when the rule ignores case
  // Already through the byte map, which the rows after it apply to it too.
  std::string replacement;
};

struct PreparedTable {
  // A rule for every row that can change a text through its key, up to the
  // rows of the byte map. A row whose replacement is its own key ("часть",
  // "честь") would match again at the same place forever; it has no rule, so
  // the word keeps its letters exactly as they are. The rules stand under the
  // slot of every pair of bytes their key may start with, in row order: the
  // rules of slot s from rules_by_pair_slot_begin[s] up to [s + 1].
  static constexpr unsigned kPairSlots = 1024;
  static unsigned PairSlot(unsigned char first, unsigned char second) {
    // The low five bits of each: the two letter cases of an ASCII letter
    // share a slot, so a rule that ignores case stands there once.
    return (first & 31u) << 5 | (second & 31u);
  }
  std::vector<KeyRule> rules_by_pair_slot;
  std::array<std::uint16_t, kPairSlots + 1> rules_by_pair_slot_begin{};

  // For each pair of neighbouring bytes, given as first | second << 8: 1
  // when a key may start with the pair, or when the first byte may end a path
  // prefix under some path syntax, else 0. A scan reads one a byte and looks
  // closer only where it reads a 1.
  std::array<std::uint8_t, 256 * 256> pair_marks{};
  // Bytes that end a path prefix under some path syntax.
  std::array<bool, 256> may_delimit{};

  // The rows at the end of the table each turn one byte into one byte
  // wherever it stands, so together, taken in row order, they are this map.
  std::array<unsigned char, 256> byte_map{};
  // The code page's lower-casing, and the identity, for comparing keys.
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> same{};
};

// The prepared table. Throws std::logic_error if the table breaks what the
// converter relies on: every key is at least two bytes long, every
// replacement at least one, and no byte of a replacement can take part in a
// match of its own or a later key. Then a replacement never makes a new
// match, and the rows' matches are all found in the text as it was given.
const PreparedTable& PreparedTransliterationTable();

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_PREPARED_TABLE_H_
