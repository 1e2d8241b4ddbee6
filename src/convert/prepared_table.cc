#include "convert/prepared_table.h"

#include <stdexcept>

#include "text/cp1251.h"
#include "text/path_syntax.h"

namespace zuleko::convert {
namespace {

bool TurnsOneByteIntoOne(int row) {
  const TableRow& entry = TransliterationTable()[row];
  return !IsDictionaryRow(row) && entry.key.size() == 1 && entry.replacement.size() == 1;
}

const std::array<unsigned char, 256>& FoldOf(const KeyRule& rule, const PreparedTable& prepared) {
  return rule.ignores_case ? prepared.lower : prepared.same;
}

// Whether `byte` matches the rule's key byte `key_byte`.
bool Matches(const KeyRule& rule, unsigned char byte, char key_byte,
             const PreparedTable& prepared) {
  return FoldOf(rule, prepared)[byte] == static_cast<unsigned char>(key_byte);
}

void MarkPair(PreparedTable& prepared, unsigned first, unsigned second) {
  prepared.pair_marks[first | second << 8] = 1;
}

// What the converter relies on (see PreparedTransliterationTable).
void CheckReplacementsMakeNoMatches(const std::vector<KeyRule>& rules,
                                    const PreparedTable& prepared) {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (rules[i].key.size() < 2) {
      throw std::logic_error("transliteration table: a key of one byte before the byte map");
    }
    const std::string& made = TransliterationTable()[rules[i].row].replacement;
    if (made.empty()) throw std::logic_error("transliteration table: an empty replacement");
    for (std::size_t j = i; j < rules.size(); ++j) {
      for (const char made_byte : made) {
        for (const char key_byte : rules[j].key) {
          if (Matches(rules[j], static_cast<unsigned char>(made_byte), key_byte, prepared)) {
            throw std::logic_error("transliteration table: a replacement may match a key");
          }
        }
      }
    }
  }
}

// The bytes that match the rule's key byte `key_byte`.
std::vector<unsigned char> BytesMatching(const KeyRule& rule, char key_byte,
                                         const PreparedTable& prepared) {
  std::vector<unsigned char> bytes;
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (Matches(rule, static_cast<unsigned char>(byte), key_byte, prepared)) {
      bytes.push_back(static_cast<unsigned char>(byte));
    }
  }
  return bytes;
}

void IndexAndMarkPairs(const std::vector<KeyRule>& rules, PreparedTable& prepared) {
  std::vector<std::vector<KeyRule>> slots(PreparedTable::kPairSlots);
  for (const KeyRule& rule : rules) {
    for (const unsigned char first : BytesMatching(rule, rule.key[0], prepared)) {
      for (const unsigned char second : BytesMatching(rule, rule.key[1], prepared)) {
        MarkPair(prepared, first, second);
        auto& slot = slots[PreparedTable::PairSlot(first, second)];
        if (slot.empty() || slot.back().row != rule.row) slot.push_back(rule);
      }
    }
  }
  for (unsigned first = 0; first < 256; ++first) {
    if (!prepared.may_delimit[first]) continue;
    for (unsigned second = 0; second < 256; ++second) MarkPair(prepared, first, second);
  }
  for (unsigned slot = 0; slot < PreparedTable::kPairSlots; ++slot) {
    prepared.rules_by_pair_slot_begin[slot] =
        static_cast<std::uint16_t>(prepared.rules_by_pair_slot.size());
    for (const KeyRule& rule : slots[slot]) prepared.rules_by_pair_slot.push_back(rule);
  }
  prepared.rules_by_pair_slot_begin[PreparedTable::kPairSlots] =
      static_cast<std::uint16_t>(prepared.rules_by_pair_slot.size());
}

PreparedTable Prepare() {
  const auto& table = TransliterationTable();
  PreparedTable prepared;
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    prepared.lower[c] = text::LowerByte(byte);
    prepared.same[c] = byte;
    prepared.may_delimit[c] = text::PathSyntax::Windows().IsDelimiter(static_cast<char>(byte)) ||
                              text::PathSyntax::Posix().IsDelimiter(static_cast<char>(byte));
  }

  int first_mapped_row = kRowCount;
  while (first_mapped_row > kFirstLetterRow && TurnsOneByteIntoOne(first_mapped_row - 1)) {
    --first_mapped_row;
  }
  for (int c = 0; c < 256; ++c) {
    auto byte = static_cast<char>(c);
    for (int row = first_mapped_row; row < kRowCount; ++row) {
      if (byte == table[row].key[0]) byte = table[row].replacement[0];
    }
    prepared.byte_map[c] = static_cast<unsigned char>(byte);
  }

  std::vector<KeyRule> rules;
  for (int row = 0; row < first_mapped_row; ++row) {
    const TableRow& entry = table[row];
    if (entry.key == entry.replacement) continue;
    KeyRule rule{row, IsDictionaryRow(row), IsDictionaryRow(row), entry.key, entry.replacement};
    if (rule.ignores_case) rule.key = text::LowerCase(rule.key);
    for (char& c : rule.replacement) c = static_cast<char>(prepared.byte_map[c & 0xFF]);
    rules.push_back(std::move(rule));
  }
  CheckReplacementsMakeNoMatches(rules, prepared);
  IndexAndMarkPairs(rules, prepared);
  return prepared;
}

}  // namespace

const PreparedTable& PreparedTransliterationTable() {
  static const PreparedTable prepared = Prepare();
  return prepared;
}

}  // namespace zuleko::convert
