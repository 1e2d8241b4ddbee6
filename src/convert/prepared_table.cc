#include "convert/prepared_table.h"

#include <algorithm>
#include <string>

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

bool TurnsOneByteIntoOne(int row) {
  const TableRow& entry = TransliterationTable()[row];
  return !IsDictionaryRow(row) && entry.key.size() == 1 && entry.replacement.size() == 1;
}

// The ASCII bytes that match `key_byte` under the row's letter-case rule.
std::vector<unsigned char> AsciiMatches(int row, char key_byte, const PreparedTable& prepared) {
  const auto key = static_cast<unsigned char>(key_byte);
  std::vector<unsigned char> matches;
  for (unsigned char byte = 0; byte < 0x80; ++byte) {
    if (IsDictionaryRow(row) ? prepared.lower[byte] == prepared.lower[key] : byte == key) {
      matches.push_back(byte);
    }
  }
  return matches;
}

std::vector<std::vector<std::size_t>> KeyPairSlots(int row, const PreparedTable& prepared) {
  const std::string& key = TransliterationTable()[row].key;
  std::vector<std::vector<std::size_t>> pairs;
  for (std::size_t i = 0; i + 1 < key.size(); ++i) {
    if (!IsAscii(key[i]) || !IsAscii(key[i + 1])) continue;
    std::vector<std::size_t> slots;
    for (const unsigned char first : AsciiMatches(row, key[i], prepared)) {
      for (const unsigned char second : AsciiMatches(row, key[i + 1], prepared)) {
        slots.push_back(BytePairs::Slot(first, second));
      }
    }
    pairs.push_back(std::move(slots));
  }
  return pairs;
}

PreparedTable Prepare() {
  const auto& table = TransliterationTable();
  PreparedTable prepared;
  for (int c = 0; c < 256; ++c) prepared.lower[c] = text::LowerByte(static_cast<unsigned char>(c));

  int first_mapped_row = kRowCount;
  while (first_mapped_row > kFirstLetterRow && TurnsOneByteIntoOne(first_mapped_row - 1)) {
    --first_mapped_row;
  }
  for (int row = 0; row < first_mapped_row; ++row) {
    const TableRow& entry = table[row];
    if (entry.key == entry.replacement) continue;
    const bool brings_ascii_pairs =
        std::any_of(entry.replacement.begin(), entry.replacement.end(), IsAscii);
    prepared.searched_rows.push_back(
        {row, &entry, KeyPairSlots(row, prepared), brings_ascii_pairs});
  }
  for (int c = 0; c < 256; ++c) {
    auto byte = static_cast<char>(c);
    for (int row = first_mapped_row; row < kRowCount; ++row) {
      if (byte == table[row].key[0]) byte = table[row].replacement[0];
    }
    prepared.byte_map[c] = static_cast<unsigned char>(byte);
  }
  return prepared;
}

}  // namespace

const PreparedTable& PreparedTransliterationTable() {
  static const PreparedTable prepared = Prepare();
  return prepared;
}

}  // namespace zuleko::convert
