/*
 * Renders the bytes in one pass, each step taking one byte or one decoded character and appending
 * a visible form of it. Control bytes are tested first, whatever the encoding. In UTF-8, bytes
 * that do not decode are shown one by one, and a character stands as itself only where the code
 * page has it.
 */
#include "text/readable_text.h"

#include <optional>

#include "text/cp1251.h"

namespace zuleko::text {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char kEllipsis = '\x85';  // "…" in CP1251

void AppendByteCode(unsigned char byte, std::string& out) {
  out += '<';
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0F];
  out += '>';
}

void AppendCharacterCode(char32_t character, std::string& out) {
  std::string digits;
  // Digits come out lowest first and are padded to four: 0xE9 gives 9, E, 0, 0, put together as
  // "00E9".
  for (; character != 0 || digits.size() < 4; character >>= 4) {
    digits.insert(digits.begin(), kHexDigits[character & 0x0F]);
  }
  out += "<U+" + digits + ">";
}

}  // namespace

std::string ReadableText(std::string_view bytes, TextEncoding encoding, std::size_t width) {
  std::string out;
  std::size_t pos = 0;
  // The width is tested before a step, so a code is never cut in two: with width 5, two zero bytes
  // give eight characters.
  while (pos < bytes.size() && out.size() < width) {
    const auto byte = static_cast<unsigned char>(bytes[pos]);
    if (IsControlByte(byte)) {
      AppendByteCode(byte, out);
      ++pos;
    } else if (encoding == TextEncoding::kCp1251 || byte < 0x80) {
      out += static_cast<char>(byte);
      ++pos;
    } else if (const std::optional<char32_t> character = DecodeUtf8At(bytes, pos)) {
      const std::optional<unsigned char> cp1251 = Cp1251ByteOf(*character);
      if (cp1251 && !IsControlByte(*cp1251)) {
        out += static_cast<char>(*cp1251);
      } else {
        AppendCharacterCode(*character, out);
      }
    } else {
      AppendByteCode(byte, out);
      ++pos;
    }
  }
  if (pos < bytes.size()) out += kEllipsis;
  return out;
}

}  // namespace zuleko::text
