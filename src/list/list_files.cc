/*
 * Carries a renaming list between memory and a file, leaving the text form to the list itself.
 */
#include "list/list_files.h"

namespace zuleko::list {

void ReadListFile(RenamingList& list, platform::Platform& platform, const std::string& path) {
  // Read in full first, so a read that throws never reaches the list.
  const std::string content = platform.ReadWholeFile(path);
  list.SetListText(content);
}

void WriteListFile(const RenamingList& list, platform::Platform& platform,
                   const std::string& path) {
  platform.WriteWholeFile(path, list.ListText());
}

}  // namespace zuleko::list
