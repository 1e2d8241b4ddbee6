#include "convert/key_matches.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace zuleko::convert {
namespace {

// A real name's groups fit in place; a longer one moves to the heap and
// must keep every match in order.
TEST(KeyMatches, KeepsEveryMatchInOrderBeyondWhatItHoldsInPlace) {
  KeyMatches matches;
  for (std::size_t i = 0; i < 100; ++i) matches.Add({i, i + 2, nullptr, i % 3 == 0});
  std::size_t i = 0;
  for (const KeyMatch& match : matches) {
    EXPECT_EQ(match.begin, i);
    EXPECT_EQ(match.end, i + 2);
    EXPECT_EQ(match.replaced, i % 3 == 0);
    ++i;
  }
  EXPECT_EQ(i, 100u);
  matches.Clear();
  matches.Add({7, 9, nullptr, true});
  ASSERT_EQ(matches.end() - matches.begin(), 1);
  EXPECT_EQ(matches.begin()->begin, 7u);
}

}  // namespace
}  // namespace zuleko::convert
