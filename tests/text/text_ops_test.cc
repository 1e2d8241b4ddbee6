/*
 * Checks small text helpers that work on bytes: searching, trimming, lowering ASCII and breaking
 * long words. Bytes above 0x7F must pass through trimming and lowering unchanged, since there they
 * are letters or signs of a code page.
 */
#include "text/text_ops.h"

#include <gtest/gtest.h>

namespace zuleko::text {
namespace {

TEST(SubstringPosition, CountsFromOneAndGivesZeroWhenAbsentOrEmpty) {
  EXPECT_EQ(SubstringPosition("b", "abcb"), 2u);
  EXPECT_EQ(SubstringPosition("abc", "abc"), 1u);
  EXPECT_EQ(SubstringPosition("x", "abc"), 0u);
  EXPECT_EQ(SubstringPosition("", "abc"), 0u);
  EXPECT_EQ(SubstringPosition("a", ""), 0u);
  // The third argument is where the search starts, also counted from one: starting at 3 skips the
  // "b" at 2 and finds the one at 4.
  EXPECT_EQ(SubstringPosition("b", "abcb", 3), 4u);
}

TEST(TrimControlBytes, RemovesBlanksAndControlBytesAtBothEndsOnly) {
  EXPECT_EQ(TrimControlBytes(" \t C:\\My Music \r\n"), "C:\\My Music");
  EXPECT_EQ(TrimControlBytes("\x01\x1f x \x20"), "x");
  EXPECT_EQ(TrimControlBytes(" \t "), "");
  EXPECT_EQ(TrimControlBytes("\xA0x\xA0"), "\xA0x\xA0");  // no-break space is no control byte
}

TEST(AsciiLowerCase, ChangesOnlyLatinCapitals) {
  EXPECT_EQ(AsciiLowerCase("THUMBS.DB \xC0\xC1"), "thumbs.db \xC0\xC1");
  EXPECT_TRUE(AsciiLowerCaseEquals("THUMBS.DB \xC0", "thumbs.db \xC0"));
  // C0 and E0 are the same Cyrillic letter in two cases, yet they must not match here.
  EXPECT_FALSE(AsciiLowerCaseEquals("THUMBS.DB \xC0", "thumbs.db \xE0"));  // Cyrillic is no ASCII
  EXPECT_FALSE(AsciiLowerCaseEquals("THUMBS.D", "thumbs.db"));
}

TEST(BreakLongWords, BreaksOnlyWordsLongerThanTheLimitPreferablyAfterASeparator) {
  struct Case {
    const char* text;
    const char* broken;
  };
  // The limit is 8. "c:\abc\defgh" breaks after its seventh character, a separator, but
  // "ab\cdefghij" has its only one at the third and is cut at eight instead. What remains is
  // measured afresh, and existing line breaks end a word.
  const Case cases[] = {
      {"short words stay as they are", "short words stay as they are"},
      {"abcdefgh", "abcdefgh"},              // exactly the limit
      {"abcdefghijk", "abcdefgh\r\nijk"},    // no separator: at the limit
      {"ab\\cdefghij", "ab\\cdefg\r\nhij"},  // a separator too early to break at
      {"c:\\abc\\defgh", "c:\\abc\\\r\ndefgh"},
      {"x c:\\abc\\defgh\\ijklmn y", "x c:\\abc\\\r\ndefgh\\\r\nijklmn y"},
      {"a/bcd/efghijklmnopqrs", "a/bcd/\r\nefghijkl\r\nmnopqrs"},
      {"line\r\nabcdefghij\r\nend", "line\r\nabcdefgh\r\nij\r\nend"},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLongWords(c.text, 8), c.broken) << c.text;
  // A limit of zero leaves the text unbroken.
  EXPECT_EQ(BreakLongWords("abc", 0), "abc");
}

}  // namespace
}  // namespace zuleko::text
