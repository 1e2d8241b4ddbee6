/*
 * Checks how UndoFileLines cuts the bytes of an undo file into lines, turns them into Windows-1251
 * where it can, and names the damage of each line. The cases cover plain Windows-1251, UTF-8 and
 * both byte orders of UTF-16; the helper Lines pairs each line with its damage for comparison.
 */
#include "sources/undo_file_lines.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zuleko::sources {
namespace {

using namespace std::string_literals;
using list::LineDamage;
using testing::Cp;

// Every line as kept, with its damage.
std::vector<std::pair<std::string, LineDamage>> Lines(const UndoFileLines& lines) {
  std::vector<std::pair<std::string, LineDamage>> all;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    all.emplace_back(std::string(lines[i]), lines.DamageAt(i));
  }
  return all;
}

TEST(UndoFileLines, KeepEveryByteOfAWindows1251File) {
  // CR LF, a lone CR and a lone LF each end a line. The s suffix keeps the zero byte from ending
  // the literal, and the overlong line is kept whole.
  const UndoFileLines lines("a=b\r\n\0x=y\rc\x01=d\n"s + std::string(70000, 'e') + "\r\nf=g");
  EXPECT_EQ(Lines(lines), (std::vector<std::pair<std::string, LineDamage>>{
                              {"a=b", LineDamage::kNone},
                              {"\0x=y"s, LineDamage::kControlBytes},
                              {"c\x01=d", LineDamage::kControlBytes},
                              {std::string(70000, 'e'), LineDamage::kTooLong},
                              {"f=g", LineDamage::kNone}}));
  EXPECT_EQ(lines.ReadableLine(1), "<00>x=y");
}

TEST(UndoFileLines, ConvertWhatWindows1251HoldsAndKeepTheRestInUtf8) {
  // The mark stands in a literal of its own because the "a" after it would otherwise be read as
  // one more hex digit of \xBF.
  const UndoFileLines lines(
      "\xEF\xBB\xBF"
      "a=Весна\r\ncafé=b\r\n\xC3(=c\r\nd\0=e\r\n"s);
  EXPECT_EQ(lines.Encoding(), text::TextEncoding::kUtf8);
  EXPECT_EQ(Lines(lines), (std::vector<std::pair<std::string, LineDamage>>{
                              {Cp("a=Весна"), LineDamage::kNone},
                              {"café=b", LineDamage::kNoCp1251Form},
                              {"\xC3(=c", LineDamage::kInvalidText},
                              {"d\0=e"s, LineDamage::kControlBytes}}));
  EXPECT_EQ(lines.ReadableLine(1), "caf<U+00E9>=b");
}

TEST(UndoFileLines, ReadUtf16InEitherOrderAndKeepAnOddLastByte) {
  // "я=b" CR LF, then "c" and half a character.
  const UndoFileLines little("\xFF\xFE\x4F\x04=\0b\0\r\0\n\0c\0x"s);
  // The single byte "x" left at the end is kept as a character, and the line counts as undamaged.
  EXPECT_EQ(Lines(little), (std::vector<std::pair<std::string, LineDamage>>{
                               {Cp("я=b"), LineDamage::kNone}, {"cx", LineDamage::kNone}}));
  const UndoFileLines big("\xFE\xFF\x04\x4F\0=\0b"s);
  EXPECT_EQ(Lines(big),
            (std::vector<std::pair<std::string, LineDamage>>{{Cp("я=b"), LineDamage::kNone}}));
}

}  // namespace
}  // namespace zuleko::sources
