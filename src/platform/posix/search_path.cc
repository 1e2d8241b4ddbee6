#include "platform/posix/search_path.h"

namespace zuleko::platform {

std::vector<std::string> SearchPathFolders(std::string_view search_path) {
  std::vector<std::string> folders;
  for (;;) {
    const std::size_t colon = search_path.find(':');
    folders.emplace_back(search_path.substr(0, colon));
    if (colon == std::string_view::npos) return folders;
    search_path.remove_prefix(colon + 1);
  }
}

}  // namespace zuleko::platform
