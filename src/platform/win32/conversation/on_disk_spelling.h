// Paths as the file system spells them. The program lowers a folder argument
// (the file system ignores letter case, so the lowered path names the same
// folder), and a file argument keeps the letter case it was typed in; a
// person reading the question should see the names as they are on disk.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_ON_DISK_SPELLING_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_ON_DISK_SPELLING_H_

#include <string>

namespace zuleko::platform {

// The path with each of its pieces spelled as the entry on disk stores it,
// the drive letter as a capital; a piece that names nothing (or holds a
// wildcard, ".", "..") stays as given, and so does the path's form
// (separators, a relative start).
std::wstring OnDiskSpelling(const std::wstring& path);

// The name of the entry `name` in `folder` (either spelling of the folder),
// as stored on disk; `name` itself when there is none.
std::wstring OnDiskName(const std::wstring& folder, const std::wstring& name);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_ON_DISK_SPELLING_H_
