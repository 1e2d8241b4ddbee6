// The transliteration table prepared once for a fast table pass. Nothing here
// changes a result; it only spares work that cannot change one.
#ifndef ZULEKO_CONVERT_PREPARED_TABLE_H_
#define ZULEKO_CONVERT_PREPARED_TABLE_H_

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "convert/transliteration_table.h"

namespace zuleko::convert {

// The pairs of neighbouring bytes that a text holds, folded into a small set
// in which every pair of ASCII bytes has a slot of its own. A key that holds a
// pair the text does not hold cannot occur in it, so its row need not be
// searched for; most rows of a typical name are passed over this way.
class BytePairs {
 public:
  static constexpr std::size_t kSlots = 1024;
  static std::size_t Slot(unsigned char first, unsigned char second) {
    return (first * 31u + second) % kSlots;
  }

  explicit BytePairs(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      held_[Slot(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]))] =
          true;
    }
  }

  // Whether the text may hold one of the pairs of each of these sets of slots.
  bool MayHoldEach(const std::vector<std::vector<std::size_t>>& slot_sets) const {
    for (const std::vector<std::size_t>& slots : slot_sets) {
      bool held = false;
      for (const std::size_t slot : slots) held = held || held_[slot];
      if (!held) return false;
    }
    return true;
  }

 private:
  std::array<bool, kSlots> held_{};
};

// A row that the table pass searches for.
struct SearchedRow {
  int row;
  const TableRow* entry;
  // For each pair of neighbouring ASCII bytes in the key, the slots of that
  // pair in every letter case the row matches. The code page's casing turns
  // no other byte into an ASCII one, and a replacement without ASCII bytes
  // brings no new pair of them into a text, so only these pairs are used.
  std::vector<std::vector<std::size_t>> key_pairs;
  // When the replacement holds an ASCII byte, the text's pairs must be taken
  // again after the row has replaced something.
  bool brings_ascii_pairs;
};

struct PreparedTable {
  // Every row that can change a text, in row order, up to the rows of the
  // byte map. A row whose replacement is its own key ("часть", "честь")
  // would match again at the same place forever; it is left out, so the word
  // keeps its letters exactly as they are.
  std::vector<SearchedRow> searched_rows;
  // The rows at the end of the table each turn one byte into one byte
  // wherever it stands, so together, taken in row order, they are this map.
  std::array<unsigned char, 256> byte_map{};
  // The code page's lower-casing, at hand for the dictionary rows.
  std::array<unsigned char, 256> lower{};
};

const PreparedTable& PreparedTransliterationTable();

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_PREPARED_TABLE_H_
