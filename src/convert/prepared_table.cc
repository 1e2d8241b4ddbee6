/*
 * Turns the rows of the transliteration table into the structures that a scan over a name reads,
 * once, at the first call. The one-byte rows at the table's end are folded into a byte map; the
 * rows before them, unless they change nothing, become rules, which are checked against each other
 * and then grouped by the byte pairs that may start their keys. The delimiter flags and the byte
 * map must be filled first, since the steps for the rules read them.
 */
#include "convert/prepared_table.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "text/cp1251.h"
#include "text/path_syntax.h"

namespace zuleko::convert {
namespace {

bool TurnsOneByteIntoOne(int row) {
  const TableRow& entry = TransliterationTable()[row];
  return !IsDictionaryRow(row) && entry.key.size() == 1 && entry.replacement.size() == 1;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether `byte` matches the rule's key byte at `i`.
bool Matches(const KeyRule& rule, unsigned char byte, std::size_t i) {
  // With key byte 'a' (0x61) and case bit 0x20, 'A' gives 0x41 | 0x20 = 0x61 and matches; with no
  // case bit only the key byte itself does.
  return (byte | rule.case_bits[i]) == rule.key[i];
}

// The bytes that match the rule's key byte at `i`.
std::vector<unsigned char> BytesMatching(const KeyRule& rule, std::size_t i) {
  std::vector<unsigned char> bytes;
  for (unsigned byte = 0; byte < 256; ++byte) {
    if (Matches(rule, static_cast<unsigned char>(byte), i)) {
      bytes.push_back(static_cast<unsigned char>(byte));
    }
  }
  return bytes;
}

KeyRule MakeRule(int row, const PreparedTable& prepared) {
  const TableRow& entry = TransliterationTable()[row];
  KeyRule rule{};
  rule.row = row;
  rule.dictionary = IsDictionaryRow(row);
  rule.size = entry.key.size();
  // A one-byte key that the byte map could not take ends here too: the pair marks need two bytes
  // to start from.
  if (rule.size < 2 || rule.size > rule.key.size()) {
    throw std::logic_error("transliteration table: a key of one byte or more than eight");
  }
  std::array<unsigned char, 8> mask{};
  for (std::size_t i = 0; i < rule.size; ++i) {
    const auto byte = static_cast<unsigned char>(entry.key[i]);
    // Dictionary rows ignore the code page's letter case; the case bit does
    // the same for an ASCII letter, and each byte is checked to be sure.
    rule.key[i] = rule.dictionary ? text::LowerByte(byte) : byte;
    rule.case_bits[i] = rule.dictionary && IsAsciiLetter(byte) ? 0x20 : 0;
    // The code page's casing may also join bytes that are no ASCII letters, where the case bit is
    // 0. Such a key byte is refused, or the rule would match it in one case only.
    for (unsigned other = 0; other < 256; ++other) {
      const auto b = static_cast<unsigned char>(other);
      const bool matches = rule.dictionary ? text::LowerByte(b) == rule.key[i] : b == byte;
      if (Matches(rule, b, i) != matches) {
        throw std::logic_error("transliteration table: a key byte the case bit cannot fold");
      }
    }
    mask[i] = 0xFF;
  }
  // Bytes past the key's end are zero in all three words, so for a two-byte key the mask clears
  // the other six bytes of a text word before the comparison.
  std::memcpy(&rule.key_word, rule.key.data(), 8);
  std::memcpy(&rule.case_word, rule.case_bits.data(), 8);
  std::memcpy(&rule.mask, mask.data(), 8);
  for (const char c : entry.replacement) {
    rule.replacement += static_cast<char>(prepared.byte_map[static_cast<unsigned char>(c)]);
  }
  return rule;
}

// What the converter relies on (see PreparedTransliterationTable).
void CheckRules(const std::vector<KeyRule>& rules, const PreparedTable& prepared) {
  for (std::size_t i = 0; i < rules.size(); ++i) {
    for (std::size_t k = 0; k < rules[i].size; ++k) {
      for (const unsigned char byte : BytesMatching(rules[i], k)) {
        if (prepared.may_delimit[byte]) {
          throw std::logic_error("transliteration table: a key holds a path delimiter");
        }
      }
    }
    // The replacement as the table has it, not the mapped one in the rule: the byte map's rows
    // come after all these keys, so a later key would meet the unmapped bytes.
    const std::string& made = TransliterationTable()[rules[i].row].replacement;
    if (made.empty()) throw std::logic_error("transliteration table: an empty replacement");
    // Rules stand in row order, so this tries the rule's own key and the later ones; earlier rows
    // have already had their turn.
    for (std::size_t j = i; j < rules.size(); ++j) {
      for (const char made_byte : made) {
        for (std::size_t k = 0; k < rules[j].size; ++k) {
          if (Matches(rules[j], static_cast<unsigned char>(made_byte), k)) {
            throw std::logic_error("transliteration table: a replacement may match a key");
          }
        }
      }
    }
  }
}

// Adds to the marks already set, so one pair can carry a list number beside the first-byte flags.
// A list number may go in only once for each pair, or two numbers would blend into a third.
void Mark(PreparedTable& prepared, unsigned first, unsigned second, unsigned mark) {
  const unsigned char pair[] = {static_cast<unsigned char>(first),
                                static_cast<unsigned char>(second)};
  prepared.pair_marks[PairIndex(pair)] |= static_cast<std::uint8_t>(mark | kMarked);
}

void ListAndMarkPairs(const std::vector<KeyRule>& rules, PreparedTable& prepared) {
  // The rules whose key may start with each pair, one bit for each rule.
  if (rules.size() > 64) throw std::logic_error("transliteration table: too many keys");
  std::map<unsigned, std::uint64_t> starting;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    for (const unsigned char first : BytesMatching(rules[i], 0)) {
      for (const unsigned char second : BytesMatching(rules[i], 1)) {
        // If rules 0 and 2 may both start with a pair, its bits are 101 in binary; every other
        // pair with the same bits shares that list.
        starting[first | second << 8] |= std::uint64_t{1} << i;
      }
    }
  }
  std::vector<std::uint64_t> lists(1);  // list 0: no rule
  // Two zeros give list 0 an empty range; each new list then only has to append its end.
  prepared.rule_list_begin.assign(2, 0);
  for (const auto& [pair, rule_bits] : starting) {
    auto list = std::find(lists.begin(), lists.end(), rule_bits);
    if (list == lists.end()) {
      // The list number has the five bits above the three flags: 31 << 3 = 248 fits the byte, 32
      // << 3 = 256 does not.
      if (lists.size() << kRuleListShift > 0xFF) {
        throw std::logic_error("transliteration table: too many lists of keys");
      }
      for (std::size_t i = 0; i < rules.size(); ++i) {
        if ((rule_bits >> i) & 1) prepared.rules.push_back(rules[i]);
      }
      prepared.rule_list_begin.push_back(prepared.rules.size());
      list = lists.insert(lists.end(), rule_bits);
    }
    Mark(prepared, pair & 0xFF, pair >> 8,
         static_cast<unsigned>(list - lists.begin()) << kRuleListShift);
  }
  for (std::size_t list = 0; list + 1 < prepared.rule_list_begin.size(); ++list) {
    const std::size_t begin = prepared.rule_list_begin[list];
    const bool sole = prepared.rule_list_begin[list + 1] == begin + 1;
    prepared.sole_rule.push_back(sole ? static_cast<int>(begin) : -1);
    // List 0 has no first rule, and `begin` would point at the next list's, so it gets a row
    // number past the whole table.
    prepared.first_row.push_back(list == 0 ? kRowCount : prepared.rules[begin].row);
  }
  for (unsigned first = 0; first < 256; ++first) {
    const unsigned mark = (prepared.may_delimit[first] ? kMayEndPrefix : 0) |
                          (IsSoftSign(prepared.byte_map[first]) ? kTurnsSoftSign : 0);
    if (mark == 0) continue;
    // These flags hang on the first byte alone, so they go to all 256 pairs, and the stem's last
    // byte can be looked up with any byte behind it.
    for (unsigned second = 0; second < 256; ++second) Mark(prepared, first, second, mark);
  }
}

PreparedTable Prepare() {
  const auto& table = TransliterationTable();
  PreparedTable prepared;
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<char>(c);
    prepared.may_delimit[c] = text::PathSyntax::Windows().IsDelimiter(byte) ||
                              text::PathSyntax::Posix().IsDelimiter(byte);
  }

  int first_mapped_row = kRowCount;
  // Walks back from the table's end and stops at the first row that is not one byte into one,
  // because the map may only stand for rows that no longer key follows.
  while (first_mapped_row > kFirstLetterRow && TurnsOneByteIntoOne(first_mapped_row - 1)) {
    --first_mapped_row;
  }
  for (int c = 0; c < 256; ++c) {
    auto byte = static_cast<char>(c);
    // The byte is carried on from row to row: if one row turns x into y and a later one y into z,
    // x ends as z.
    for (int row = first_mapped_row; row < kRowCount; ++row) {
      if (byte == table[row].key[0]) byte = table[row].replacement[0];
    }
    prepared.byte_map[c] = static_cast<unsigned char>(byte);
  }

  std::vector<KeyRule> rules;
  for (int row = 0; row < first_mapped_row; ++row) {
    if (table[row].key == table[row].replacement) continue;
    rules.push_back(MakeRule(row, prepared));
    // The sizes are unsigned, so a replacement shorter than its key must not reach the
    // subtraction, where it would wrap to a huge growth.
    if (table[row].replacement.size() > table[row].key.size()) {
      prepared.longest_growth =
          std::max(prepared.longest_growth, table[row].replacement.size() - table[row].key.size());
    }
  }
  CheckRules(rules, prepared);
  ListAndMarkPairs(rules, prepared);
  return prepared;
}

}  // namespace

const PreparedTable& PreparedTransliterationTable() {
  // Built by the first caller while others wait; if `Prepare` throws, nothing is kept and the next
  // call tries again.
  static const PreparedTable prepared = Prepare();
  return prepared;
}

}  // namespace zuleko::convert
