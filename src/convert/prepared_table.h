// The transliteration table prepared once for a converter that reads a name
// once instead of once per row. Nothing here changes a result; it holds the
// table in the shapes that fast scanning needs.
#ifndef ZULEKO_CONVERT_PREPARED_TABLE_H_
#define ZULEKO_CONVERT_PREPARED_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "convert/transliteration_table.h"

namespace zuleko::convert {

// ь and Ь, and no other byte: two of them in a row become one small one.
inline constexpr unsigned char kSmallSoftSign = 0xFC;  // ь
inline bool IsSoftSign(unsigned char c) { return (c | 0x20) == kSmallSoftSign; }

// A row that replaces its key wherever the key stands. Every other row turns
// one byte into one byte and is part of the byte map.
struct KeyRule {
  int row;
  bool dictionary;   // skipped under /nodic
  std::size_t size;  // of the key: 2 to 8 bytes
  // A text byte b matches the key byte k where (b | case_bits[i]) == k: the
  // case bit is 0x20 at each ASCII letter of a rule that ignores case, which
  // folds both cases of the letter onto the small one (the key holds the
  // small one), and 0 elsewhere.
  std::array<unsigned char, 8> key;
  std::array<unsigned char, 8> case_bits;
  // The same, eight bytes at once, as std::memcpy reads them from a text;
  // `mask` keeps the key's bytes: (word | case_word) & mask == key_word.
  std::uint64_t key_word;
  std::uint64_t case_word;
  std::uint64_t mask;
  // Already through the byte map, which the rows after it apply to it too.
  std::string replacement;
};

// What a pair of neighbouring bytes may be the start of: kMarked when
// anything, flags for the first byte, and from kRuleListShift on the number
// of the list of rules whose key may start with the pair (0: none does).
enum PairMark : std::uint8_t {
  kMarked = 1,
  kMayEndPrefix = 2,   // under some path syntax
  kTurnsSoftSign = 4,  // in the byte map
};
inline constexpr unsigned kRuleListShift = 3;
inline constexpr unsigned kFirstByteMarks = kMarked | kMayEndPrefix | kTurnsSoftSign;

// The index of the pair of bytes at `at` in PreparedTable::pair_marks: the
// two bytes read at once, as the machine reads them.
inline unsigned PairIndex(const unsigned char* at) {
  std::uint16_t pair;
  std::memcpy(&pair, at, 2);
  return pair;
}

struct PreparedTable {
  // A rule for every row that can change a text through its key, up to the
  // rows of the byte map. A row whose replacement is its own key ("часть",
  // "честь") would match again at the same place forever; it has no rule, so
  // the word keeps its letters exactly as they are. The rules stand in lists,
  // one for each set of rules whose keys may start with the same pairs of
  // bytes, each in row order: list n from rule_list_begin[n] up to [n + 1].
  std::vector<KeyRule> rules;
  std::vector<std::size_t> rule_list_begin;
  // For each list: where its rule stands in `rules` when it holds one only,
  // as most do, else -1; and the row of its first rule.
  std::vector<int> sole_rule;
  std::vector<int> first_row;

  // The marks of each pair, at its PairIndex. A scan reads one a byte and
  // looks closer only where one is set; every other byte only goes through
  // the byte map, and never becomes a soft sign.
  std::array<std::uint8_t, 256 * 256> pair_marks{};
  // Bytes that end a path prefix under some path syntax.
  std::array<bool, 256> may_delimit{};
  // The most bytes a replacement adds to its key.
  std::size_t longest_growth = 0;

  // The rows at the end of the table each turn one byte into one byte
  // wherever it stands, so together, taken in row order, they are this map.
  std::array<unsigned char, 256> byte_map{};
};

// The prepared table. Throws std::logic_error if the table breaks what the
// converter relies on: every key is two to eight bytes long and holds no byte
// that may end a path prefix, every replacement is at least one byte long,
// and no byte of a replacement can take part in a match of its own or a later
// key. Then a replacement never makes a new match, and the rows' matches are
// all found in the text as it was given. (The marks also need no more than 64
// rules, in no more than 31 lists.)
const PreparedTable& PreparedTransliterationTable();

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_PREPARED_TABLE_H_
