/*
 * Checks that a list of old=new lines splits, joins and stores its text without losing or changing
 * a line. One parameterised test covers the split at the equals sign, the next two cover the way
 * from a text to lines and back, and two more write lines taken from views into the list itself,
 * where moving storage could spoil the source. The last test covers the gate that adds a pair only
 * if its line would split back into the same pair.
 */
#include "list/renaming_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list/pair_line.h"
#include "tests/support/test_support.h"

namespace zuleko::list {
namespace {

struct SplitCase {
  std::string line;
  std::string old_part;
  std::string new_part;
};

void PrintTo(const SplitCase& c, std::ostream* os) { testing::PrintCaseText(c.line, os); }

class LineSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LineSplitting, OldPartIsBeforeTheFirstEqualsSignAndNewPartAfterIt) {
  const SplitCase& c = GetParam();
  RenamingList list;
  list.AddLine(c.line);
  EXPECT_EQ(OldPartOf(list.LineAt(0)), c.old_part);
  EXPECT_EQ(NewPartOf(list.LineAt(0)), c.new_part);
}

// Without an equals sign the first character is dropped, as if the sign had stood there: "abc"
// gives an empty old part and the new part "bc".
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitting,
    ::testing::Values(SplitCase{"c:\\music\\vesna.mp3=c:\\music\\\xE2\xE5\xF1\xED\xE0.mp3",
                                "c:\\music\\vesna.mp3", "c:\\music\\\xE2\xE5\xF1\xED\xE0.mp3"},
                      SplitCase{"a=b=c", "a", "b=c"}, SplitCase{"=abc", "", "abc"},
                      SplitCase{"abc=", "abc", ""}, SplitCase{"=", "", ""},
                      SplitCase{"abc", "", "bc"}, SplitCase{"a", "", ""}, SplitCase{"", "", ""}));

std::vector<std::string> LinesCutFrom(const std::string& text) {
  RenamingList list;
  // This line must be gone from each result, which shows that SetListText replaces the list and
  // does not append to it.
  list.AddLine("left over from before");
  list.SetListText(text);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.LineCount(); ++i) lines.emplace_back(list.LineAt(i));
  return lines;
}

TEST(SetListText, EveryKindOfLineBreakEndsOneLine) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(LinesCutFrom("a\r\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(LinesCutFrom("a\nb"), (Lines{"a", "b"}));
  EXPECT_EQ(LinesCutFrom("a\rb"), (Lines{"a", "b"}));
  // Only CR followed by LF counts as one break, so LF then CR ends "a" and then an empty line.
  EXPECT_EQ(LinesCutFrom("a\n\rb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(LinesCutFrom("a\r\r\nb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(LinesCutFrom("a\r\n"), (Lines{"a"}));
  EXPECT_EQ(LinesCutFrom("\r\n"), (Lines{""}));
  EXPECT_EQ(LinesCutFrom("\r\n\r\n"), (Lines{"", ""}));
  EXPECT_EQ(LinesCutFrom("a\n\n"), (Lines{"a", ""}));
  // The length 3 keeps the NUL inside the string; the text ends there, so "b" gives no line.
  EXPECT_EQ(LinesCutFrom(std::string("a\0b", 3)), (Lines{"a"}));
  EXPECT_EQ(LinesCutFrom(""), (Lines{}));
}

TEST(ListText, EndsEveryLineWithCrLfAndReadsBackTheSameLines) {
  RenamingList list;
  EXPECT_EQ(list.ListText(), "");
  list.AddLine("x=y");
  EXPECT_EQ(list.ListText(), "x=y\r\n");
  list.AddLine("");
  list.AddLine("x=y");  // duplicates stay
  EXPECT_EQ(list.ListText(), "x=y\r\n\r\nx=y\r\n");

  RenamingList copy;
  copy.SetListText(list.ListText());
  ASSERT_EQ(copy.LineCount(), 3u);
  EXPECT_EQ(copy.LineAt(0), "x=y");
  EXPECT_EQ(copy.LineAt(1), "");
  EXPECT_EQ(copy.LineAt(2), "x=y");
}

// The lines share one buffer: adding one may move it, and a line may be made
// from the list's own lines, even as the buffer moves under them.
TEST(RenamingList, LinesMadeFromItsOwnLinesSurviveTheBufferGrowing) {
  RenamingList list;
  list.AddLine("a=b");
  std::string expected = "a=b";
  for (int i = 0; i < 12; ++i) {
    const std::string_view last = list.LineAt(list.LineCount() - 1);
    // Each round turns a length n into 2n+1, so 3 becomes 7, then 15, and 16383 after twelve
    // rounds, while both pieces are views into the buffer that has to grow.
    list.AddLine({last, "+", last});
    expected = expected + "+" + expected;
  }
  EXPECT_EQ(list.LineAt(list.LineCount() - 1), expected);
  EXPECT_EQ(list.LineAt(0), "a=b");
  EXPECT_EQ(list.LineAt(1), "a=b+a=b");
}

TEST(RenamingList, AReplacedLineKeepsItsPlaceAndItsNeighbours) {
  RenamingList list;
  list.AddLine("one=1");
  list.AddLine("two=2");
  list.AddLine("three=3");
  list.ReplaceLine(1, "2");                       // shorter, where it stood
  list.ReplaceLine(0, "a much longer line=x");    // longer, moved to the end
  list.ReplaceLine(2, list.LineAt(2).substr(2));  // a view of itself
  list.ReplaceLine(1, list.LineAt(0));            // a view of another line
  EXPECT_EQ(list.ListText(), "a much longer line=x\r\na much longer line=x\r\nree=3\r\n");
}

TEST(AddPairLine, RefusesPathsThatWouldNotReadBackAsTheSamePair) {
  RenamingList list;
  EXPECT_TRUE(AddPairLine("c:\\x\\a.mp3", "c:\\x\\b.mp3", {}, list));
  // This line would split at its first sign and give "c:\x\a" as the old path.
  EXPECT_FALSE(AddPairLine("c:\\x\\a=b.mp3", "c:\\x\\new.mp3", {}, list));
  EXPECT_FALSE(AddPairLine("c:\\x=y\\a.mp3", "c:\\x=y\\b.mp3", {}, list));
  EXPECT_FALSE(AddPairLine("a\nb.mp3", "new.mp3", {}, list));
  EXPECT_FALSE(AddPairLine("a\rb.mp3", "new.mp3", {}, list));
  ASSERT_EQ(list.LineCount(), 1u);
  EXPECT_EQ(list.LineAt(0), "c:\\x\\a.mp3=c:\\x\\b.mp3");
}

}  // namespace
}  // namespace zuleko::list
