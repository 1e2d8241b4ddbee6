/*
 * Checks how bytes of unknown encoding are recognised, turned into UTF-8 and shown on screen.
 * Detection goes by a byte order mark first; without one, Windows-1251 is the answer unless the
 * text is valid UTF-8 that holds Cyrillic. The later tests pass the encoding in themselves, so
 * they do not depend on detection.
 */
#include "text/text_encodings.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"
#include "text/readable_text.h"

namespace zuleko::text {
namespace {

using namespace std::string_literals;
using testing::Cp;

struct Detection {
  const char* what;
  std::string bytes;
  TextEncoding encoding;
  std::size_t mark_size;
};

// Prints the label, since the bytes may hold zeros and broken characters.
void PrintTo(const Detection& c, std::ostream* os) { *os << c.what; }

class Detections : public ::testing::TestWithParam<Detection> {};

TEST_P(Detections, TellTheEncodingSafely) {
  const DetectedEncoding detected = DetectEncoding(GetParam().bytes);
  EXPECT_EQ(detected.encoding, GetParam().encoding);
  EXPECT_EQ(detected.mark_size, GetParam().mark_size);
}

// The s suffix keeps the zero bytes of the UTF-16 cases, where a plain literal would end at the
// first one. "Рё" in Windows-1251 is D0 B8, which is also UTF-8 for "и", so validity alone cannot
// decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, Detections,
    ::testing::Values(
        Detection{"UTF-8 mark", "\xEF\xBB\xBFx=y", TextEncoding::kUtf8, 3},
        Detection{"UTF-16 LE mark", "\xFF\xFEx\0"s, TextEncoding::kUtf16LittleEndian, 2},
        Detection{"UTF-16 BE mark", "\xFE\xFF\0x"s, TextEncoding::kUtf16BigEndian, 2},
        Detection{"ASCII", "vesna.mp3=x.mp3\r\n", TextEncoding::kCp1251, 0},
        Detection{"Windows-1251 Russian", Cp("vesna.mp3=Весна.mp3\r\n"), TextEncoding::kCp1251, 0},
        Detection{"UTF-8 Russian", "vesna.mp3=Весна.mp3\r\n", TextEncoding::kUtf8, 0},
        // Valid UTF-8 by chance, and letters in Windows-1251: "Рё", "Рў".
        Detection{"Windows-1251 letters that are valid UTF-8", Cp("Рё=Рў"), TextEncoding::kCp1251,
                  0},
        Detection{"UTF-8 without Cyrillic", "café=cafe", TextEncoding::kCp1251, 0},
        Detection{"UTF-8 with one invalid byte", "Весна=\xC3(", TextEncoding::kCp1251, 0}));

TEST(Utf16ToUtf8, JoinsPairsAndKeepsLoneSurrogates) {
  // "я", U+1F3B5 as a pair, a lone high surrogate, "=" in little-endian order.
  const std::string bytes = "\x4F\x04\x3C\xD8\xB5\xDF\x3C\xD8=\0"s;
  // The lone D83C comes out as ED A0 BC, three bytes that strict UTF-8 forbids, so nothing of the
  // input is lost.
  EXPECT_EQ(Utf16ToUtf8(bytes, TextEncoding::kUtf16LittleEndian), "я\xF0\x9F\x8E\xB5\xED\xA0\xBC=");
  EXPECT_EQ(Utf16ToUtf8("\x04\x4F\0="s, TextEncoding::kUtf16BigEndian), "я=");
}

TEST(ReadableText, ShowsEveryByteAndCutsAtTheWidth) {
  EXPECT_EQ(ReadableText("abc\0def=ghi"s, TextEncoding::kCp1251, 100), "abc<00>def=ghi");
  EXPECT_EQ(ReadableText("a\x1b[2K\x7f", TextEncoding::kCp1251, 100), "a<1B>[2K<7F>");
  EXPECT_EQ(ReadableText("a\tb", TextEncoding::kCp1251, 100), "a\tb");
  // The result is in Windows-1251: é has no place there and appears as its code point, while a
  // byte that is not valid UTF-8 appears as its hex value.
  EXPECT_EQ(ReadableText("café \xC3( Весна", TextEncoding::kUtf8, 100),
            "caf<U+00E9> <C3>( " + Cp("Весна"));
  EXPECT_EQ(ReadableText("\xF0\x9F\x8E\xB5", TextEncoding::kUtf8, 100), "<U+1F3B5>");
  // The width counts the text kept; the ellipsis, 0x85 in Windows-1251, comes on top, making
  // eleven bytes here.
  EXPECT_EQ(ReadableText(std::string(300, 'x'), TextEncoding::kCp1251, 10),
            std::string(10, 'x') + "\x85");
}

}  // namespace
}  // namespace zuleko::text
