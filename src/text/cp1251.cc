#include "text/cp1251.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace zuleko::text {
namespace {

// Unicode code points of the bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to
// U+044F and 0x00 to 0x7F are ASCII.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

constexpr char16_t ToUnicode(unsigned char c) {
  if (c < 0x80) return c;
  if (c >= 0xC0) return static_cast<char16_t>(0x0410 + (c - 0xC0));
  return kHighHalf[c - 0x80];
}

std::optional<unsigned char> FromUnicode(char32_t u) {
  if (u < 0x80) return static_cast<unsigned char>(u);
  if (u >= 0x0410 && u <= 0x044F) return static_cast<unsigned char>(0xC0 + (u - 0x0410));
  for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
    if (kHighHalf[i] == u) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Small letter -> capital pairs outside the two alphabets' regular ranges.
constexpr std::array<std::pair<unsigned char, unsigned char>, 15> kOtherLetterPairs = {{
    {0xB8, 0xA8},  // ё Ё
    {0x90, 0x80},  // ђ Ђ
    {0x83, 0x81},  // ѓ Ѓ
    {0x9A, 0x8A},  // љ Љ
    {0x9C, 0x8C},  // њ Њ
    {0x9D, 0x8D},  // ќ Ќ
    {0x9E, 0x8E},  // ћ Ћ
    {0x9F, 0x8F},  // џ Џ
    {0xA2, 0xA1},  // ў Ў
    {0xBC, 0xA3},  // ј Ј
    {0xB4, 0xA5},  // ґ Ґ
    {0xBA, 0xAA},  // є Є
    {0xBF, 0xAF},  // ї Ї
    {0xB3, 0xB2},  // і І
    {0xBE, 0xBD},  // ѕ Ѕ
}};

struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
};

constexpr CaseTables MakeCaseTables() {
  CaseTables t;
  for (int c = 0; c < 256; ++c) {
    t.lower[c] = static_cast<unsigned char>(c);
    t.upper[c] = static_cast<unsigned char>(c);
  }
  auto pair = [&t](int small, int capital) {
    t.lower[capital] = static_cast<unsigned char>(small);
    t.upper[small] = static_cast<unsigned char>(capital);
  };
  for (int i = 0; i < 26; ++i) pair('a' + i, 'A' + i);
  for (int i = 0; i < 32; ++i) pair(0xE0 + i, 0xC0 + i);
  for (const auto& [small, capital] : kOtherLetterPairs) pair(small, capital);
  return t;
}

constexpr CaseTables kCase = MakeCaseTables();

// Every byte's UTF-8 form, worked out once, so that converting a path for
// the system is one table lookup per byte. Four bytes, so that a form is
// copied in one move: its one to three bytes, then its length, which the
// next form copied overwrites.
struct Utf8Form {
  std::array<char, 4> bytes{};
  std::size_t Length() const { return static_cast<std::size_t>(bytes[3]); }
};

constexpr Utf8Form EncodeUtf8(char32_t u) {
  Utf8Form form;
  if (u < 0x80) {
    form.bytes[3] = 1;
    form.bytes[0] = static_cast<char>(u);
  } else if (u < 0x800) {
    form.bytes[3] = 2;
    form.bytes[0] = static_cast<char>(0xC0 | (u >> 6));
    form.bytes[1] = static_cast<char>(0x80 | (u & 0x3F));
  } else {
    form.bytes[3] = 3;
    form.bytes[0] = static_cast<char>(0xE0 | (u >> 12));
    form.bytes[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    form.bytes[2] = static_cast<char>(0x80 | (u & 0x3F));
  }
  return form;
}

constexpr std::array<Utf8Form, 256> MakeUtf8Forms() {
  std::array<Utf8Form, 256> forms{};
  for (int c = 0; c < 256; ++c) forms[c] = EncodeUtf8(ToUnicode(static_cast<unsigned char>(c)));
  return forms;
}

constexpr std::array<Utf8Form, 256> kUtf8Forms = MakeUtf8Forms();

// Decodes one UTF-8 sequence at `pos`, strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  struct Form {
    unsigned char mask, marker;
    int continuation_bytes;
    char32_t smallest;
  };
  constexpr Form kForms[] = {
      {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
  for (const Form& form : kForms) {
    if ((lead & form.mask) != form.marker) continue;
    if (pos + form.continuation_bytes >= s.size()) return std::nullopt;
    char32_t u = lead & static_cast<unsigned char>(~form.mask);
    for (int i = 1; i <= form.continuation_bytes; ++i) {
      const unsigned char c = byte(pos + i);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      u = (u << 6) | (c & 0x3F);
    }
    if (u < form.smallest || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return std::nullopt;
    pos += form.continuation_bytes + 1;
    return u;
  }
  return std::nullopt;
}

// Whether the eight bytes at `bytes` are all ASCII, which stands for itself
// in both encodings; copied to `out` on the way.
bool CopiedEightAscii(const char* bytes, char* out) {
  std::uint64_t chunk;
  std::memcpy(&chunk, bytes, 8);
  if ((chunk & 0x8080808080808080u) != 0) return false;
  std::memcpy(out, &chunk, 8);
  return true;
}

// Lowers, where they stand, the eight bytes at `bytes` when all are ASCII,
// all at once: A to Z gain 0x20, as the casing table gives them. Otherwise
// leaves them as they are and says so.
bool LoweredEightAscii(char* bytes) {
  std::uint64_t chunk;
  std::memcpy(&chunk, bytes, 8);
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  constexpr std::uint64_t kEach = 0x0101010101010101u;
  if ((chunk & kHighBits) != 0) return false;
  // Below 0x80 no byte carries into the next: a byte's high bit says
  // whether it reached 'A', and whether it passed 'Z'.
  const std::uint64_t from_a = chunk + (0x80 - 'A') * kEach;
  const std::uint64_t past_z = chunk + (0x80 - 'Z' - 1) * kEach;
  const std::uint64_t capitals = from_a & ~past_z & kHighBits;
  chunk |= capitals >> 2;  // 0x80 >> 2 is 0x20
  std::memcpy(bytes, &chunk, 8);
  return true;
}

}  // namespace

unsigned char LowerByte(unsigned char c) { return kCase.lower[c]; }
unsigned char UpperByte(unsigned char c) { return kCase.upper[c]; }

std::string LowerCase(std::string_view text) {
  std::string out(text);
  char* const bytes = out.data();
  std::size_t at = 0;
  for (; at + 8 <= out.size(); at += 8) {
    if (LoweredEightAscii(bytes + at)) continue;
    for (std::size_t i = at; i < at + 8; ++i) {
      bytes[i] = static_cast<char>(LowerByte(static_cast<unsigned char>(bytes[i])));
    }
  }
  for (; at < out.size(); ++at) {
    bytes[at] = static_cast<char>(LowerByte(static_cast<unsigned char>(bytes[at])));
  }
  return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;  // casing maps one byte to one byte
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && LowerByte(static_cast<unsigned char>(a[i])) !=
                            LowerByte(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(UpperByte(static_cast<unsigned char>(c)));
  return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  Cp1251ToUtf8Into(cp1251, out);
  return out;
}

void Cp1251ToUtf8Into(std::string_view cp1251, std::string& out) {
  // ASCII stands for itself: a name still in Latin letters is copied whole.
  std::size_t ascii = 0;
  for (char discard[8]; ascii + 8 <= cp1251.size(); ascii += 8) {
    if (!CopiedEightAscii(cp1251.data() + ascii, discard)) break;
  }
  while (ascii < cp1251.size() && static_cast<unsigned char>(cp1251[ascii]) < 0x80) ++ascii;
  if (ascii == cp1251.size()) {
    out.assign(cp1251);
    return;
  }
  // Room for the longest form of every byte and one more; each form is
  // copied whole (all four bytes) and the end moves on by its true length.
  // A path's folders are mostly ASCII: eight bytes at a time where they are.
  out.resize(cp1251.size() * 3 + 1);
  char* end = out.data();
  const char* const data = cp1251.data();
  std::memcpy(end, data, ascii);  // the ASCII found above
  end += ascii;
  std::size_t pos = ascii;
  while (pos < cp1251.size()) {
    // Eight at a time only from an ASCII byte: Cyrillic runs go byte by byte.
    if (static_cast<unsigned char>(data[pos]) < 0x80 && pos + 8 <= cp1251.size() &&
        CopiedEightAscii(data + pos, end)) {
      pos += 8;
      end += 8;
      continue;
    }
    const Utf8Form& form = kUtf8Forms[static_cast<unsigned char>(data[pos++])];
    std::memcpy(end, form.bytes.data(), form.bytes.size());
    end += form.Length();
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  if (!Utf8ToCp1251Into(utf8, out)) return std::nullopt;
  return out;
}

bool Utf8ToCp1251Into(std::string_view utf8, std::string& out) {
  // Never longer than the UTF-8 form: written in place, cut to size at the end.
  out.resize(utf8.size());
  char* end = out.data();
  const char* const data = utf8.data();
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Names are mostly ASCII: eight bytes at a time where they are.
    if (pos + 8 <= utf8.size() && CopiedEightAscii(data + pos, end)) {
      pos += 8;
      end += 8;
      continue;
    }
    const auto lead = static_cast<unsigned char>(data[pos]);
    if (lead < 0x80) {
      *end++ = static_cast<char>(lead);
      ++pos;
      continue;
    }
    const std::optional<char32_t> u = DecodeUtf8(utf8, pos);
    if (!u) return false;
    const std::optional<unsigned char> c = FromUnicode(*u);
    if (!c) return false;
    *end++ = static_cast<char>(*c);
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
  return true;
}

std::optional<char32_t> DecodeUtf8At(std::string_view utf8, std::size_t& pos) {
  return DecodeUtf8(utf8, pos);
}

std::optional<unsigned char> Cp1251ByteOf(char32_t character) { return FromUnicode(character); }

std::u16string Cp1251ToUtf16(std::string_view cp1251) {
  std::u16string out;
  out.reserve(cp1251.size());
  for (char c : cp1251) out += ToUnicode(static_cast<unsigned char>(c));
  return out;
}

std::optional<std::string> Utf16ToCp1251(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (char16_t u : utf16) {
    // A surrogate half is never a CP1251 character, so it falls out here too.
    const std::optional<unsigned char> c = FromUnicode(u);
    if (!c) return std::nullopt;
    out += static_cast<char>(*c);
  }
  return out;
}

std::string Cp1251FromUtf8Literal(std::string_view utf8) {
  std::optional<std::string> converted = Utf8ToCp1251(utf8);
  if (!converted) throw std::logic_error("fixed text has no CP1251 form");
  return *std::move(converted);
}

}  // namespace zuleko::text
