// The form in which a path goes to the wide file calls. As given, those calls
// refuse a path whose full form reaches MAX_PATH (260) characters; the
// extended-length form (\\?\C:\..., \\?\UNC\server\share\...) has no such
// limit, but the system takes it literally, without its usual processing.
// So the long form is made from the full path, as the system reads the given
// one: absolute, "\" between names, no doubled separator, "." and ".."
// resolved. Either way the same file is named.
#ifndef ZULEKO_PLATFORM_WIN32_FILES_SYSTEM_PATH_H_
#define ZULEKO_PLATFORM_WIN32_FILES_SYSTEM_PATH_H_

#include <string>
#include <string_view>

namespace zuleko::platform {

// The path as given when its full form is shorter than MAX_PATH (or cannot
// be made); otherwise the extended-length form of its full form.
std::wstring SystemPath(const std::wstring& path);

// The paths of one folder's entries in the form SystemPath gives them, its
// full path found once rather than for every name joined to it.
class FolderSystemPaths {
 public:
  // `folder` as the program holds it: relative, absolute, or empty for the
  // current folder.
  explicit FolderSystemPaths(const std::wstring& folder);
  // The entry `name` (a bare name) of the folder.
  std::wstring Child(std::wstring_view name) const;

 private:
  std::wstring folder_;  // as given, for when its full path cannot be found
  std::wstring full_;    // the full path ending in a separator; empty when unknown
};

// The extended-length form of a full path ("C:\..." or "\\server\share\..."),
// with "/" read as "\" and doubled separators made single. A path already in
// the \\?\ or the device (\\.\) form is returned unchanged.
std::wstring ExtendedLengthForm(std::wstring_view full_path);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_FILES_SYSTEM_PATH_H_
