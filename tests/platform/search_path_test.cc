/*
 * Pins how a colon-separated search path is split: two colons in a row or one at either end yield
 * an empty entry, and a trailing slash stays.
 */
#include "platform/posix/search_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuleko::platform {
namespace {

TEST(SearchPathFolders, SplitsAtEveryColonAndKeepsEmptyEntries) {
  using Folders = std::vector<std::string>;
  EXPECT_EQ(SearchPathFolders(""), Folders{""});
  EXPECT_EQ(SearchPathFolders("/usr/bin"), Folders{"/usr/bin"});
  EXPECT_EQ(SearchPathFolders("/a::b/:"), (Folders{"/a", "", "b/", ""}));
  EXPECT_EQ(SearchPathFolders(":/a"), (Folders{"", "/a"}));
}

}  // namespace
}  // namespace zuleko::platform
