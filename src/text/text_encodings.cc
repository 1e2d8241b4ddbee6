/*
 * Tells which encoding a text is in, and turns UTF-16 into UTF-8. Detection looks for a mark, then
 * walks the bytes once, and the first sequence that does not decode settles the answer as
 * Windows-1251. The conversion reads units through Utf16UnitAt and writes them through AppendUtf8.
 * The walks over UTF-8 skip ASCII themselves and rely on DecodeUtf8At to move the position past
 * each character it reads.
 */
#include "text/text_encodings.h"

#include <optional>

#include "text/cp1251.h"

namespace zuleko::text {
namespace {

// Text shorter than the mark is no match: substr stops at the end of the text, and the lengths
// then differ.
bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

// Ё (0x0401) and ё (0x0451) lie outside the run from А to я, so they are tested on their own.
bool IsCyrillicLetter(char32_t character) {
  return (character >= 0x0410 && character <= 0x044F) || character == 0x0401 || character == 0x0451;
}

// A letter of the code page, which has a capital and a small form.
bool IsCp1251Letter(char byte) {
  const auto c = static_cast<unsigned char>(byte);
  return LowerByte(c) != UpperByte(c);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

DetectedEncoding DetectEncoding(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return {TextEncoding::kUtf8, 3};
  if (StartsWith(bytes, "\xFF\xFE")) return {TextEncoding::kUtf16LittleEndian, 2};
  if (StartsWith(bytes, "\xFE\xFF")) return {TextEncoding::kUtf16BigEndian, 2};
  bool cyrillic = false;
  bool no_letter_in_cp1251 = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    const std::optional<char32_t> character = DecodeUtf8At(bytes, pos);
    if (!character) return {TextEncoding::kCp1251, 0};
    cyrillic = cyrillic || IsCyrillicLetter(*character);
    // The first byte is skipped and each later one is judged as a Windows-1251 sign. The letter
    // "а" is D0 B0, and B0 is the degree sign there, so this one letter is enough for UTF-8.
    for (std::size_t i = start + 1; i < pos; ++i) {
      no_letter_in_cp1251 = no_letter_in_cp1251 || !IsCp1251Letter(bytes[i]);
    }
  }
  // Both findings are needed. Empty text and plain ASCII have neither and come out as
  // Windows-1251.
  return {cyrillic && no_letter_in_cp1251 ? TextEncoding::kUtf8 : TextEncoding::kCp1251, 0};
}

bool IsValidUtf8(std::string_view bytes) {
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
      ++pos;
    } else if (!DecodeUtf8At(bytes, pos)) {
      return false;
    }
  }
  return true;
}

void AppendUtf8(char32_t character, std::string& out) {
  const auto put = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (character < 0x80) {
    put(character);
  } else if (character < 0x800) {
    // The high bits go first, then the low six: U+0416 becomes D0 96.
    put(0xC0 | (character >> 6));
    put(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    put(0xE0 | (character >> 12));
    put(0x80 | ((character >> 6) & 0x3F));
    put(0x80 | (character & 0x3F));
  } else {
    put(0xF0 | (character >> 18));
    put(0x80 | ((character >> 12) & 0x3F));
    put(0x80 | ((character >> 6) & 0x3F));
    put(0x80 | (character & 0x3F));
  }
}

char16_t Utf16UnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding) {
  const auto first = static_cast<unsigned char>(bytes[at]);
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  // Any encoding other than big-endian is read low byte first.
  return encoding == TextEncoding::kUtf16BigEndian ? static_cast<char16_t>((first << 8) | second)
                                                   : static_cast<char16_t>((second << 8) | first);
}

std::string Utf16ToUtf8(std::string_view bytes, TextEncoding encoding) {
  std::string out;
  out.reserve(bytes.size());
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t unit = Utf16UnitAt(bytes, 2 * i, encoding);
    // The bound keeps a high surrogate in the last unit from reading past the end; it is then
    // appended alone.
    if (IsHighSurrogate(unit) && i + 1 < units) {
      const char16_t next = Utf16UnitAt(bytes, 2 * (i + 1), encoding);
      if (IsLowSurrogate(next)) {
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(0x10000 + ((char32_t{unit} - 0xD800) << 10) + (next - 0xDC00), out);
        ++i;
        continue;
      }
    }
    // A lone surrogate is kept as it is, and makes its line invalid text.
    AppendUtf8(unit, out);
  }
  return out;
}

}  // namespace zuleko::text
