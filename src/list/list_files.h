// The renaming list's file operations: reading a list from a file and writing
// its text form to one. Both raise platform::FileError to their caller.
#ifndef ZULEKO_LIST_LIST_FILES_H_
#define ZULEKO_LIST_LIST_FILES_H_

#include <string>

#include "list/renaming_list.h"
#include "platform/platform.h"

namespace zuleko::list {

// Sets the list from the whole content of the file, bytes as they stand (no
// byte-order mark or header is recognised). The list is unchanged on failure.
void ReadListFile(RenamingList& list, platform::Platform& platform, const std::string& path);

// Writes the text form as the whole content of the file.
void WriteListFile(const RenamingList& list, platform::Platform& platform, const std::string& path);

}  // namespace zuleko::list

#endif  // ZULEKO_LIST_LIST_FILES_H_
