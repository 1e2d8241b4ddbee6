#include "convert/smart_converter.h"

#include <algorithm>

#include "convert/latin_readings.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

enum class WordCase { kSmall, kCapitals, kTitle, kMixed };

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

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

// II, IV, XIV: a Roman number, not a word.
bool IsRomanNumber(std::string_view word) {
  return word.size() > 1 && word.find_first_not_of("IVX") == std::string_view::npos;
}

// The length of the word at the start of `text`: Latin letters, with the
// apostrophes among or after them (a soft sign); 0 when no word starts there.
std::size_t WordLength(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() &&
         (IsLatinLetter(text[length]) || (length > 0 && text[length] == '\''))) {
    ++length;
  }
  return length;
}

}  // namespace

std::string SmartConverter::ConvertFileName(std::string_view path, const text::PathSyntax& syntax) {
  const std::string_view prefix = syntax.PathPrefix(path);
  const std::string_view file_name = path.substr(prefix.size());
  const std::string_view extension = text::PathSyntax::Extension(file_name);
  const std::string_view stem = file_name.substr(0, file_name.size() - extension.size());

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
  for (std::size_t at = 0; at < stem.size();) {
    const std::size_t length = WordLength(stem.substr(at));
    if (length == 0) {
      result += stem[at++];
      continue;
    }
    std::size_t length_read = length;
    // In 'Kino' the last apostrophe closes a quotation: no soft sign.
    if (at > 0 && stem[at - 1] == '\'' && stem[at + length - 1] == '\'' && length > 1) {
      --length_read;
    }
    const std::string_view word = stem.substr(at, length_read);
    at += length_read;
    const WordCase word_case = CaseOf(word);
    if (word_case == WordCase::kMixed || IsRomanNumber(word)) {
      result += word;
      continue;
    }
    const std::string& reading = ReadWord(text::AsciiLowerCase(word));
    switch (word_case) {
      case WordCase::kSmall:
        result += reading;
        break;
      case WordCase::kCapitals:
        result += text::UpperCase(reading);
        break;
      default:
        result += static_cast<char>(text::UpperByte(static_cast<unsigned char>(reading[0])));
        result.append(reading, 1);
        break;
    }
  }
}

const std::string& SmartConverter::ReadWord(const std::string& small_latin) {
  const auto known = read_words_.find(small_latin);
  if (known != read_words_.end()) return known->second;
  const std::vector<Reading> readings = ReadingsOf(small_latin);
  auto chosen = readings.begin();
  // No Russian word is this long: the rules alone, without thousands of
  // look-ups for a run of letters that is no word.
  constexpr std::size_t kLongestWord = 30;
  if (lexicon_ != nullptr && small_latin.size() <= kLongestWord) {
    const auto found = std::find_if(readings.begin(), readings.end(), [&](const Reading& reading) {
      return Knows(reading.cyrillic);
    });
    if (found != readings.end()) chosen = found;
  }
  return read_words_.emplace(small_latin, chosen->cyrillic).first->second;
}

// The lexicon may list a word with е where the reading has ё.
bool SmartConverter::Knows(const std::string& cyrillic) const {
  if (lexicon_->Contains(cyrillic)) return true;
  static const char small_yo = text::Cp1251FromUtf8Literal("ё")[0];
  static const char small_ye = text::Cp1251FromUtf8Literal("е")[0];
  if (cyrillic.find(small_yo) == std::string::npos) return false;
  std::string with_ye = cyrillic;
  std::replace(with_ye.begin(), with_ye.end(), small_yo, small_ye);
  return lexicon_->Contains(with_ye);
}

}  // namespace zuleko::convert
