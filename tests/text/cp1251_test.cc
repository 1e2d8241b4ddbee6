/*
 * Checks letter case and conversion for Windows-1251 text, mostly by running through all byte
 * values instead of samples. The casing tests tie whole-string functions to the single-byte
 * LowerByte and UpperByte, so a faster path for runs of ASCII cannot drift from them. The codec
 * tests demand exact conversion both ways, and an empty result where no exact form exists.
 */
#include "text/cp1251.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zuleko::text {
namespace {

using testing::Cp;

TEST(Cp1251Casing, MapsEveryLetterOfTheCodePageOneToOne) {
  EXPECT_EQ(LowerCase(Cp("ABCXYZ АБВЭЮЯ Ё ЂЃЉЊЌЋЏЎЈҐЄЇІЅ")), Cp("abcxyz абвэюя ё ђѓљњќћџўјґєїіѕ"));
  EXPECT_EQ(UpperCase(Cp("abcxyz абвэюя ё ђѓљњќћџўјґєїіѕ")), Cp("ABCXYZ АБВЭЮЯ Ё ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"));
}

TEST(Cp1251Casing, LeavesEverythingElseAlone) {
  // 0x98 is the one byte Windows-1251 assigns no character, so it is appended raw instead of going
  // through Cp.
  const std::string others = Cp("0123 -_.,!@[] –—«»№µ") + "\x98";
  EXPECT_EQ(LowerCase(others), others);
  EXPECT_EQ(UpperCase(others), others);
}

TEST(Cp1251Casing, LowersEveryByteAsItsTableSaysWhereverItStands) {
  // ASCII is lowered eight bytes at a time: every byte, at every place
  // among ASCII neighbours and others, comes out as LowerByte gives it.
  for (int c = 0; c < 256; ++c) {
    // Seventeen bytes make two blocks of eight and one left over, so the tested byte stands at
    // each place in a block and in the tail. The neighbours are an ASCII capital and a Cyrillic
    // one, so both must be lowered around it.
    for (std::size_t at = 0; at < 17; ++at) {
      for (const char neighbour : {'Q', '\xC9'}) {
        std::string text(17, neighbour);
        text[at] = static_cast<char>(c);
        std::string expected(17,
                             static_cast<char>(LowerByte(static_cast<unsigned char>(neighbour))));
        expected[at] = static_cast<char>(LowerByte(static_cast<unsigned char>(c)));
        ASSERT_EQ(LowerCase(text), expected) << c << " at " << at;
      }
    }
  }
}

TEST(Cp1251Casing, IsOneToOneOverAllBytes) {
  for (int c = 0; c < 256; ++c) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_EQ(LowerByte(UpperByte(LowerByte(byte))), LowerByte(byte)) << c;
    // Only a small letter changes when raised, and lowering must bring back that same byte; two
    // small letters sharing a capital would fail here.
    if (UpperByte(byte) != byte) {
      EXPECT_EQ(LowerByte(UpperByte(byte)), byte) << c;
    }
  }
}

TEST(Cp1251Casing, EqualIgnoringCaseAgreesWithLoweredCopiesForEveryPairOfBytes) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      // The first letters differ in case, so a pair can only be equal if case is ignored there
      // too, before the bytes under test are reached.
      const std::string left = std::string("x") + static_cast<char>(a);
      const std::string right = std::string("X") + static_cast<char>(b);
      ASSERT_EQ(EqualIgnoringCase(left, right), LowerCase(left) == LowerCase(right)) << a << b;
    }
  }
  // A text that is only the beginning of the other is not equal to it.
  EXPECT_FALSE(EqualIgnoringCase("ab", "abc"));
  EXPECT_TRUE(EqualIgnoringCase("", ""));
}

TEST(Cp1251Codec, ConvertingIntoAUsedStringLeavesNothingOfItsOldContent) {
  // The old text is longer than the ten bytes "Весна" takes in UTF-8, so a tail left behind would
  // show.
  std::string out = "a much longer text that was there before";
  Cp1251ToUtf8Into("\xC2\xE5\xF1\xED\xE0", out);
  EXPECT_EQ(out, "Весна");
  Cp1251ToUtf8Into("", out);
  EXPECT_EQ(out, "");
}

TEST(Cp1251Codec, EveryByteSurvivesTheRoundTripThroughUtf8AndUtf16) {
  std::string all;
  // Byte 0 is left out; 0x98 is included and must survive although it stands for no character.
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
  EXPECT_EQ(Utf16ToCp1251(Cp1251ToUtf16(all)), all);
}

TEST(Cp1251Codec, ConvertsCyrillicExactly) {
  EXPECT_EQ(Cp1251ToUtf8("\xC2\xE5\xF1\xED\xE0"), "Весна");
  EXPECT_EQ(Utf8ToCp1251("Ёлка ё №"), std::string("\xA8\xEB\xEA\xE0 \xB8 \xB9"));
}

TEST(Cp1251Codec, RefusesWhatHasNoExactForm) {
  // The first three are valid UTF-8 for characters the code page lacks; the others are malformed,
  // the last one ending after the first byte of a two-byte letter.
  for (const char* utf8 :
       {"caf\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x8E\xB5", "bad\xFF", "\xC0\xAF" /* overlong "/" */,
        "\xED\xA0\x80" /* surrogate */, "cut\xD0"}) {
    EXPECT_FALSE(Utf8ToCp1251(utf8).has_value()) << utf8;
  }
  EXPECT_FALSE(Utf16ToCp1251(u"caf\u00e9").has_value());
  // Long runs of ASCII are taken several bytes at once: what follows or
  // interrupts a run is still looked at, wherever it stands.
  for (std::size_t at = 0; at <= 17; ++at) {
    // The run before the odd character grows from 0 to 17 bytes while the one after it shrinks, so
    // the character meets every offset within a block of eight.
    const std::string before(at, 'a');
    const std::string after(17 - at, 'b');
    EXPECT_EQ(Utf8ToCp1251(before + "Ё" + after), before + "\xA8" + after) << at;
    EXPECT_EQ(Cp1251ToUtf8(before + "\xA8" + after), before + "Ё" + after) << at;
    EXPECT_FALSE(Utf8ToCp1251(before + "\xC3\xA9" + after).has_value()) << at;
    EXPECT_FALSE(Utf8ToCp1251(before + "\xD0").has_value()) << at;
  }
  EXPECT_FALSE(Utf16ToCp1251(u"\xD83C\xDFB5").has_value());
}

}  // namespace
}  // namespace zuleko::text
