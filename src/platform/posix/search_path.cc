/*
 * Fetches PATH from the environment and cuts such a list into its entries.
 */
#include "platform/posix/search_path.h"

#include <cstdlib>

namespace zuleko::platform {

std::vector<std::string> SearchPathFolders(std::string_view search_path) {
  std::vector<std::string> folders;
  for (;;) {
    const std::size_t colon = search_path.find(':');
    folders.emplace_back(search_path.substr(0, colon));
    // The last piece has no colon after it: "/bin:" gives "/bin" and "", an empty list one empty
    // entry.
    if (colon == std::string_view::npos) return folders;
    search_path.remove_prefix(colon + 1);
  }
}

std::string ProcessSearchPath() {
  const char* search_path = std::getenv("PATH");
  return search_path == nullptr ? std::string() : std::string(search_path);
}

}  // namespace zuleko::platform
