#include "convert/smart_converter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "convert/common_words.h"
#include "convert/kept_latin.h"
#include "convert/latin_readings.h"
#include "convert/name_forms.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

enum class WordCase { kSmall, kCapitals, kTitle, kMixed };

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The marks people write for the soft and hard signs: the apostrophe, the
// grave accent of the scholarly system, and the typographic apostrophe (’).
constexpr char kTypographicApostrophe = static_cast<char>(0x92);
bool IsSignMark(char c) { return c == '\'' || c == '`' || c == kTypographicApostrophe; }

WordCase CaseOf(std::string_view word) {
  std::size_t capitals = 0;
  std::size_t letters = 0;
  bool first_is_capital = false;
  for (const char c : word) {
    if (!IsLatinLetter(c)) continue;
    if (letters == 0) first_is_capital = IsCapital(c);
    ++letters;
    if (IsCapital(c)) ++capitals;
  }
  if (capitals == 0) return WordCase::kSmall;
  if (capitals == letters) return WordCase::kCapitals;
  if (capitals == 1 && first_is_capital) return WordCase::kTitle;
  return WordCase::kMixed;
}

// The length of the word at the start of `text`: Latin letters, with the
// sign marks among or after them; 0 when no word starts there.
std::size_t WordLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() &&
         (IsLatinLetter(text[length]) || (length > 0 && IsSignMark(text[length])))) {
    ++length;
  }
  return length;
}

// One word of a name and what stands around it.
struct Word {
  std::size_t at;
  std::size_t length;
};

// The words of `stem`, in order.
std::vector<Word> WordsOf(std::string_view stem) {
  std::vector<Word> words;
  for (std::size_t at = 0; at < stem.size();) {
    std::size_t length = WordLength(stem.substr(at));
    if (length == 0) {
      ++at;
      continue;
    }
    // In 'Kino' the last apostrophe closes a quotation: no soft sign.
    if (at > 0 && stem[at - 1] == '\'' && stem[at + length - 1] == '\'' && length > 1) {
      --length;
    }
    words.push_back({at, length});
    at += length;
  }
  return words;
}

// Whether a name uses the scholarly system's marks (` for ь, y' for ы, cz, shh),
// where x stands for х.
bool WritesScholarly(std::string_view stem) {
  const std::string small = text::AsciiLowerCase(stem);
  return small.find('`') != std::string::npos || small.find("y'") != std::string::npos ||
         small.find("cz") != std::string::npos || small.find("shh") != std::string::npos;
}

// Why a Latin word of a name stays as written, from the word and what stands
// around it in `stem`.
bool StaysLatin(std::string_view stem, const std::vector<Word>& words, std::size_t index) {
  const Word& word = words[index];
  const std::string_view text = stem.substr(word.at, word.length);
  const std::size_t end = word.at + word.length;
  // Mixed case is no transliteration (DVDRip, McCartney).
  if (CaseOf(text) == WordCase::kMixed) return true;
  if (IsRomanNumber(text) || IsReleaseTag(text)) return true;
  // Letters joined to digits are a code: 720p, CD1, S01E03, v2, x264; so is
  // a single letter before a dash and digits (T-34).
  if ((word.at > 0 && IsDigit(stem[word.at - 1])) || (end < stem.size() && IsDigit(stem[end]))) {
    return true;
  }
  if (word.length == 1 && end + 1 < stem.size() && stem[end] == '-' && IsDigit(stem[end + 1])) {
    return true;
  }
  // A capital I alone after a word is a Roman number (Nikolay I, Tom I -)
  // unless the word after it is capitalised too (Mat I Doch) or it is an
  // initial (I.S.).
  if (text == "I" && index > 0 && word.at > 0 && stem[word.at - 1] == ' ') {
    const Word& before = words[index - 1];
    if (before.at + before.length + 1 != word.at) return false;
    if (end + 1 < stem.size() && stem[end] == '.' && IsLatinLetter(stem[end + 1])) return false;
    if (end == stem.size() || stem[end] != ' ' || end + 1 == stem.size()) return true;
    const char next = stem[end + 1];
    if (!IsLatinLetter(next)) return true;
    if (IsSmall(next)) return true;
    // Pyotr I I Ekaterina: the first of two.
    return next == 'I' && (end + 2 == stem.size() || !IsLatinLetter(stem[end + 2]));
  }
  return false;
}

// Letters that Russian written in Latin seldom has: an English word with them
// stays English on its own (Edition, Love, Street), others only beside one.
bool LooksEnglish(std::string_view small_latin) {
  for (const char* piece : {"w", "q", "th", "ee", "oo", "ou", "ea", "tion", "ght", "ck"}) {
    if (small_latin.find(piece) != std::string_view::npos) return true;
  }
  return false;
}

// A single letter (or the two that write one Cyrillic letter) followed by a
// dot: an initial, read as the letter alone.
bool IsInitial(std::string_view stem, const Word& word) {
  const std::size_t end = word.at + word.length;
  return word.length <= 2 && end < stem.size() && stem[end] == '.' &&
         (word.length == 1 || std::strchr("hHuUaAoO", stem[word.at + 1]) != nullptr);
}

// How far a reading is from what was most likely meant: its cost by the
// rules, more for a form no lexicon lists as a word of its own, less for a
// common word.
constexpr int kFormPenalty = 3;
constexpr int kCommonWordBonus = 3;

}  // namespace

std::string SmartConverter::ConvertFileName(std::string_view path, const text::PathSyntax& syntax) {
  const std::string_view prefix = syntax.PathPrefix(path);
  const std::string_view file_name = path.substr(prefix.size());
  std::string_view extension = text::PathSyntax::Extension(file_name);
  std::string_view stem = file_name.substr(0, file_name.size() - extension.size());
  // A known extension before the last one stays too: архив.tar.gz.
  const std::string_view inner = text::PathSyntax::Extension(stem);
  if (inner.size() > 1 && inner.size() < stem.size() && IsKnownExtension(inner.substr(1))) {
    stem.remove_suffix(inner.size());
    extension = file_name.substr(stem.size());
  }

  std::string result(prefix);
  AppendWords(stem, result);
  result += extension;
  return result;
}

std::string SmartConverter::ConvertFolderName(std::string_view name) {
  std::string result;
  AppendWords(name, result);
  return result;
}

void SmartConverter::AppendWords(std::string_view stem, std::string& result) {
  const std::vector<Word> words = WordsOf(stem);
  ReadingHints hints;
  hints.x_is_kh = WritesScholarly(stem);

  // What each word becomes: kept as written, or its reading (an initial's
  // by the rules alone). English words are known only once their
  // neighbours are.
  enum class Plan { kLatin, kEnglish, kCyrillic };
  std::vector<Plan> plans(words.size(), Plan::kCyrillic);
  std::vector<std::string> readings(words.size());
  for (std::size_t index = 0; index < words.size(); ++index) {
    const Word& word = words[index];
    if (StaysLatin(stem, words, index)) {
      plans[index] = Plan::kLatin;
      continue;
    }
    std::string small_latin = text::AsciiLowerCase(stem.substr(word.at, word.length));
    std::replace(small_latin.begin(), small_latin.end(), kTypographicApostrophe, '\'');
    if (IsInitial(stem, word)) {
      readings[index] = ReadingsOf(small_latin, hints).front().cyrillic;
      continue;
    }
    const WordReading& read = ReadWord(small_latin, hints);
    readings[index] = read.cyrillic;
    if (IsEnglish(small_latin, read))
      plans[index] = LooksEnglish(small_latin) ? Plan::kLatin : Plan::kEnglish;
  }
  // An English word with nothing un-Russian about it stays English beside
  // other Latin (Love Story, Lesnik (live)), and is read as Russian among
  // Russian words (Nautilus Pompilius).
  const auto latin_at = [&](std::size_t index) {
    return index < plans.size() && plans[index] != Plan::kCyrillic;
  };
  for (std::size_t index = 0; index < words.size(); ++index) {
    if (plans[index] == Plan::kEnglish && !latin_at(index - 1) && !latin_at(index + 1)) {
      plans[index] = Plan::kCyrillic;
    }
  }

  std::size_t copied = 0;
  for (std::size_t index = 0; index < words.size(); ++index) {
    const Word& word = words[index];
    result.append(stem, copied, word.at - copied);
    copied = word.at + word.length;
    const std::string_view text = stem.substr(word.at, word.length);
    if (plans[index] != Plan::kCyrillic) {
      result += text;
      continue;
    }
    const std::string& reading = readings[index];
    switch (CaseOf(text)) {
      case WordCase::kSmall:
        result += reading;
        break;
      case WordCase::kCapitals:
        result += text::UpperCase(reading);
        break;
      default:
        if (reading.empty()) break;
        result += static_cast<char>(text::UpperByte(static_cast<unsigned char>(reading[0])));
        result.append(reading, 1);
        break;
    }
  }
  result.append(stem, copied);
}

const SmartConverter::WordReading& SmartConverter::ReadWord(const std::string& small_latin,
                                                            ReadingHints hints) {
  const std::string key = hints.x_is_kh ? small_latin + '\n' : small_latin;
  const auto known = read_words_.find(key);
  if (known != read_words_.end()) return known->second;
  const std::vector<Reading> readings = ReadingsOf(small_latin, hints);
  const Reading* chosen = &readings.front();
  bool found = false;
  // No Russian word is this long: the rules alone, without look-ups for a
  // run of letters that is no word.
  constexpr std::size_t kLongestWord = 30;
  if (lists_.own != nullptr && !lists_.own->Empty()) {
    const auto own = std::find_if(readings.begin(), readings.end(), [&](const Reading& reading) {
      return lists_.own->Contains(reading.cyrillic);
    });
    if (own != readings.end()) {
      return read_words_.emplace(key, WordReading{own->cyrillic, true}).first->second;
    }
  }
  if (lists_.russian != nullptr && small_latin.size() <= kLongestWord) {
    int best_score = 0;
    bool best_is_listed = false;
    const Reading* best = nullptr;
    for (const Reading& reading : readings) {
      // Readings come cheapest first: none after this can win.
      if (best != nullptr && reading.cost - kCommonWordBonus > best_score) break;
      const WordStanding standing = StandingOf(reading.cyrillic);
      if (standing == WordStanding::kUnknown) continue;
      const bool common = IsCommonWord(reading.cyrillic);
      const bool listed = common || standing == WordStanding::kHeadword;
      int score = reading.cost + (listed ? 0 : kFormPenalty) - (common ? kCommonWordBonus : 0);
      // Of two as likely, the listed word.
      if (best == nullptr || score < best_score ||
          (score == best_score && listed && !best_is_listed)) {
        best = &reading;
        best_score = score;
        best_is_listed = listed;
      }
    }
    if (best != nullptr) {
      chosen = best;
      found = true;
    }
  }
  return read_words_.emplace(key, WordReading{chosen->cyrillic, found}).first->second;
}

bool SmartConverter::IsEnglish(const std::string& small_latin, const WordReading& reading) const {
  constexpr std::size_t kShortestEnglishWord = 3;
  if (lists_.english == nullptr || reading.known || small_latin.size() < kShortestEnglishWord) {
    return false;
  }
  if (lists_.english->Contains(small_latin)) return true;
  // The word lists hold words without their plural -s (words, stories).
  const std::string_view word = small_latin;
  if (word.back() != 's') return false;
  if (lists_.english->Contains(word.substr(0, word.size() - 1))) return true;
  return word.size() > 4 && word.substr(word.size() - 3) == "ies" &&
         lists_.english->Contains(std::string(word.substr(0, word.size() - 3)) + "y");
}

// The lexicon may list a word with е where the reading has ё; a surname or
// a patronymic made from a listed name counts as listed.
WordStanding SmartConverter::StandingOf(const std::string& cyrillic) const {
  const Lexicon* lexicon_ = lists_.russian;
  const WordStanding standing = lexicon_->StandingOf(cyrillic);
  if (standing == WordStanding::kHeadword) return standing;
  static const char small_yo = text::Cp1251FromUtf8Literal("ё")[0];
  static const char small_ye = text::Cp1251FromUtf8Literal("е")[0];
  if (cyrillic.find(small_yo) != std::string::npos) {
    std::string with_ye = cyrillic;
    std::replace(with_ye.begin(), with_ye.end(), small_yo, small_ye);
    const WordStanding without_yo = lexicon_->StandingOf(with_ye);
    if (without_yo != WordStanding::kUnknown) return std::max(standing, without_yo);
  }
  if (standing != WordStanding::kUnknown) return standing;
  return IsNameMadeFromAListedWord(cyrillic, *lexicon_) ? WordStanding::kHeadword
                                                        : WordStanding::kUnknown;
}

}  // namespace zuleko::convert
