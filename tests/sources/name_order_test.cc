#include "sources/name_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace zuleko::sources {
namespace {

using testing::Cp;
using testing::Strings;

std::vector<std::string> Order(const std::vector<std::string>& names) {
  platform::NameList list;
  for (const std::string& name : names) list.Add(name);
  return Strings(SortedNames(list));
}

TEST(NameOrder, SortsByEveryByteOfTheNameNotOnlyItsFirstSixteen) {
  // Names alike in their first eight or sixteen bytes, names shorter than
  // eight, a name that begins another, and letters beyond ASCII, which sort
  // after it.
  EXPECT_EQ(Order({"track 10.mp3", "track 1.ogg", "track 09.mp3", "track 1", "track 10.aac",
                   "track 1.mp3", "track", "trac", Cp("Ж"), "trackZ", Cp("track Ж"),
                   "01 - Artist - Song b.mp3", "01 - Artist - Song a.mp3", "01 - Artist - So"}),
            (std::vector<std::string>{"01 - Artist - So", "01 - Artist - Song a.mp3",
                                      "01 - Artist - Song b.mp3", "trac", "track", "track 09.mp3",
                                      "track 1", "track 1.mp3", "track 1.ogg", "track 10.aac",
                                      "track 10.mp3", Cp("track Ж"), "trackZ", Cp("Ж")}));
}

// The order of the characters themselves, as names in UTF-8 sort: Ё before
// the alphabet, ё after it, punctuation of the code page's upper half after
// the letters, whatever their places in Windows-1251.
TEST(NameOrder, FollowsTheCharactersNotTheirCodePageBytes) {
  EXPECT_EQ(Order({Cp("ёлка"), Cp("Ёж"), Cp("я"), Cp("а"), Cp("«б»"), "z"}),
            (std::vector<std::string>{"z", Cp("«б»"), Cp("Ёж"), Cp("а"), Cp("я"), Cp("ёлка")}));
  EXPECT_TRUE(NamePrecedes(Cp("Ё"), Cp("А")));
  EXPECT_TRUE(NamePrecedes(Cp("я"), Cp("ё")));
  EXPECT_FALSE(NamePrecedes("a", "a"));
  EXPECT_TRUE(NamePrecedes("a", "ab"));
}

}  // namespace
}  // namespace zuleko::sources
