// Replacing a file's whole content so that no moment exists at which the name
// holds anything but the old content or the complete new one.
#ifndef ZULEKO_PLATFORM_POSIX_FILES_REPLACE_WHOLE_FILE_H_
#define ZULEKO_PLATFORM_POSIX_FILES_REPLACE_WHOLE_FILE_H_

#include <string>

namespace zuleko::platform {

// Gives the file at `native_path` (UTF-8) exactly `bytes`, creating it when
// missing. The bytes go to a file in the same folder that takes the name only
// once it is complete and on disk, and the folder is synced after, so that a
// crash, a full disk or a killed process leaves the previous file byte for
// byte. A link at the name is replaced, never written through.
//
// Refuses, like a read-only file elsewhere, an existing entry that may not be
// written: a folder, a pipe, socket or device, or a regular file without any
// write permission bit (checked on the mode itself, since root passes every
// access test). Throws FileError naming `path` (CP1251, as the program named
// it): "create" when nothing could be started, "write" when the content could
// not be made durable.
void ReplaceWholeFile(const std::string& native_path, const std::string& path,
                      const std::string& bytes);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_FILES_REPLACE_WHOLE_FILE_H_
