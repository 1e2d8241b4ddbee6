/*
 * Looks a word up in a list that the first call builds, converting the table to CP1251 and sorting
 * it; later calls search the same list.
 */
#include "convert/common_words.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

std::vector<std::string> SortedCommonWords() {
  // Frequent words with a soft sign, э, й or ё that a careless Latin spelling
  // loses, written in UTF-8.
  static constexpr const char* kWords[] = {
      "быть",   "весь",  "всё",    "вьюга", "гость", "день",  "дочь",  "друзья", "её",
      "жизнь",  "кровь", "любовь", "мать",  "мысль", "ночь",  "пусть", "путь",   "пять",
      "речь",   "своё",  "семь",   "семья", "сеть",  "твоё",  "тень",  "шесть",  "этаж",
      "это",    "этот",  "эта",    "эти",   "эх",    "эхо",   "моё",   "восемь", "девять",
      "десять", "конь",  "боль",   "соль",  "роль",  "цель",  "осень", "печаль", "сталь",
      "даль",   "дверь", "зверь",  "вдаль", "жить",  "стать",
  };
  std::vector<std::string> words;
  for (const char* utf8 : kWords) words.push_back(text::Cp1251FromUtf8Literal(utf8));
  // The order must be that of the CP1251 bytes, so the sort follows the conversion: ё is B8 there,
  // before а at E0, while in UTF-8 it comes after я.
  std::sort(words.begin(), words.end());
  return words;
}

}  // namespace

bool IsCommonWord(std::string_view word) {
  static const std::vector<std::string> words = SortedCommonWords();
  // Views compare bytes as the strings did when sorted, and no string is made for the lookup.
  return std::binary_search(words.begin(), words.end(), word,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace zuleko::convert
