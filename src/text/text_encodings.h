// The encodings a hand-edited text file may come in: the program's own
// Windows-1251, UTF-8, and UTF-16 in either byte order, told by a byte-order
// mark or, for UTF-8, by the bytes themselves where that is safe.
#ifndef ZULEKO_TEXT_TEXT_ENCODINGS_H_
#define ZULEKO_TEXT_TEXT_ENCODINGS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace zuleko::text {

enum class TextEncoding { kCp1251, kUtf8, kUtf16LittleEndian, kUtf16BigEndian };

struct DetectedEncoding {
  TextEncoding encoding;
  std::size_t mark_size;  // the byte-order mark's bytes at the start, 0 without one
};

// A byte-order mark decides. Without one the text is UTF-8 only when all of
// it is valid UTF-8, it holds a Cyrillic letter in that form, and read as
// Windows-1251 it would hold a sign that is no letter right after a capital
// Р or С (the first byte of every Cyrillic letter in UTF-8): Windows-1251
// names of more than a letter or two are never valid UTF-8, and one that is
// reads as letters there. Anything else is Windows-1251.
DetectedEncoding DetectEncoding(std::string_view bytes);

// Whether the whole text is valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Appends a character's UTF-8 form; a surrogate gets its three bytes, so that
// a lone one read from UTF-16 is kept, though no valid UTF-8 holds it.
void AppendUtf8(char32_t character, std::string& out);

// The code unit at `at` of UTF-16 text in `encoding`; `at` + 1 must lie
// within the bytes.
char16_t Utf16UnitAt(std::string_view bytes, std::size_t at, TextEncoding encoding);

// UTF-16 text (whole code units; an odd last byte is left out) as UTF-8,
// surrogate pairs joined and lone surrogates kept by AppendUtf8.
std::string Utf16ToUtf8(std::string_view bytes, TextEncoding encoding);

}  // namespace zuleko::text

#endif  // ZULEKO_TEXT_TEXT_ENCODINGS_H_
