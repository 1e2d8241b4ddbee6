// The fixed transliteration table: 76 rows of key and replacement, applied in
// row order. The order is part of the table: dictionary words and word endings
// come before the combinations and letters they contain, every combination
// before the single letters, and within a combination group the capital form
// before the small one.
#ifndef ZULEKO_CONVERT_TRANSLITERATION_TABLE_H_
#define ZULEKO_CONVERT_TRANSLITERATION_TABLE_H_

#include <array>
#include <string>

namespace zuleko::convert {

inline constexpr int kRowCount = 76;
// Rows 0 to 6 are dictionary rows: matched ignoring letter case, skipped under
// /nodic. The rest are letter rows, matched exactly and always applied.
inline constexpr int kFirstLetterRow = 7;

struct TableRow {
  std::string key;          // CP1251
  std::string replacement;  // CP1251
};

const std::array<TableRow, kRowCount>& TransliterationTable();

inline bool IsDictionaryRow(int row) { return row < kFirstLetterRow; }

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_TRANSLITERATION_TABLE_H_
