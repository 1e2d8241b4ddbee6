// Windows-1251, the program's one text encoding: letter casing and exact
// conversion to and from the encodings the operating systems speak.
#ifndef ZULEKO_TEXT_CP1251_H_
#define ZULEKO_TEXT_CP1251_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zuleko::text {

// Code-page casing: Latin, Cyrillic and the code page's other letters map one
// byte to one byte; everything else comes back unchanged.
unsigned char LowerByte(unsigned char c);
unsigned char UpperByte(unsigned char c);
std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
// Whether `a` and `b` are the same text in any letter case (as LowerCase
// compares them), without making either copy.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// CP1251 -> UTF-8 is total: the one byte the code page leaves undefined (0x98)
// maps to U+0098, so that every name survives the round trip.
std::string Cp1251ToUtf8(std::string_view cp1251);
// The same into `out`, whose old content goes and whose memory is used again,
// for a caller converting many names one after another.
void Cp1251ToUtf8Into(std::string_view cp1251, std::string& out);

// UTF-8 -> CP1251 is exact or nothing: invalid UTF-8, or a character the code
// page cannot hold, gives no result. A lossy conversion could name another file.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);
// The same into `out`, whose memory is used again; false, and `out` holding
// nothing of meaning, when there is no exact form.
bool Utf8ToCp1251Into(std::string_view utf8, std::string& out);

// One UTF-8 sequence at `pos`, decoded strictly (no overlong forms, no
// surrogates, nothing above U+10FFFF), `pos` moved past it; nothing, and
// `pos` unchanged, where the bytes there are no such sequence.
std::optional<char32_t> DecodeUtf8At(std::string_view utf8, std::size_t& pos);
// The code page's byte for a character, if it holds one.
std::optional<unsigned char> Cp1251ByteOf(char32_t character);

std::u16string Cp1251ToUtf16(std::string_view cp1251);
std::optional<std::string> Utf16ToCp1251(std::u16string_view utf16);

// For the program's own fixed texts, written in UTF-8 in the source: converts
// them to CP1251 and fails loudly (std::logic_error) if one cannot be.
std::string Cp1251FromUtf8Literal(std::string_view utf8);

}  // namespace zuleko::text

#endif  // ZULEKO_TEXT_CP1251_H_
