#include "convert/transliteration_table.h"

#include <string_view>
#include <utility>

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

// Written in UTF-8 for the reader; held as CP1251.
constexpr std::pair<std::string_view, std::string_view> kRows[kRowCount] = {
    // Dictionary rows: the word with the soft sign (or ё) that transliteration drops.
    {"noch", "ночь"},
    {"liubov", "любовь"},
    {"kuzar", "кузарь"},
    {"krov", "кровь"},
    {"часть", "часть"},
    {"честь", "честь"},
    {"alen", "алён"},
    // Word endings that supply a soft sign.
    {"dnost", "дность"},
    {"anus", "анусь"},
    {"ajus", "аюсь"},
    // Letter combinations.
    {"TSCH", "Щ"},
    {"tsch", "щ"},
    {"ZH", "Ж"},
    {"JO", "Ё"},
    {"zh", "ж"},
    {"jo", "ё"},
    {"CH", "Ч"},
    {"SH", "Ш"},
    {"ch", "ч"},
    {"sh", "ш"},
    {"JU", "Ю"},
    {"JA", "Я"},
    {"YA", "Я"},
    {"ju", "ю"},
    {"ja", "я"},
    {"ya", "я"},
    // Single capital letters.
    {"A", "А"},
    {"B", "Б"},
    {"V", "В"},
    {"G", "Г"},
    {"D", "Д"},
    {"E", "Е"},
    {"J", "Ж"},
    {"Z", "З"},
    {"I", "И"},
    {"Y", "Й"},
    {"K", "К"},
    {"L", "Л"},
    {"M", "М"},
    {"N", "Н"},
    {"O", "О"},
    {"P", "П"},
    {"R", "Р"},
    {"S", "С"},
    {"T", "Т"},
    {"U", "У"},
    {"F", "Ф"},
    {"H", "Х"},
    {"X", "Х"},
    {"C", "Ц"},
    // Single small letters, in the same order.
    {"a", "а"},
    {"b", "б"},
    {"v", "в"},
    {"g", "г"},
    {"d", "д"},
    {"e", "е"},
    {"j", "ж"},
    {"z", "з"},
    {"i", "и"},
    {"y", "й"},
    {"k", "к"},
    {"l", "л"},
    {"m", "м"},
    {"n", "н"},
    {"o", "о"},
    {"p", "п"},
    {"r", "р"},
    {"s", "с"},
    {"t", "т"},
    {"u", "у"},
    {"f", "ф"},
    {"h", "х"},
    {"x", "х"},
    {"c", "ц"},
    // Signs.
    {"'", "ь"},
    {"_", " "},
};

std::array<TableRow, kRowCount> BuildTable() {
  std::array<TableRow, kRowCount> table;
  for (int row = 0; row < kRowCount; ++row) {
    table[row] = {text::Cp1251FromUtf8Literal(kRows[row].first),
                  text::Cp1251FromUtf8Literal(kRows[row].second)};
  }
  return table;
}

}  // namespace

const std::array<TableRow, kRowCount>& TransliterationTable() {
  static const std::array<TableRow, kRowCount> table = BuildTable();
  return table;
}

}  // namespace zuleko::convert
