// Reading and replacing whole files, written once on top of the primitives
// each platform offers: open to read, create a temporary file beside the
// target, write, put on disk, move over.
#include <string>

#include "platform/file_system.h"
#include "platform/temporary_names.h"

namespace zuleko::platform {
namespace {

// What a read adds to the string at a time once the size known at opening
// has been read: the file has grown meanwhile.
constexpr std::size_t kGrowth = std::size_t{1} << 16;

// Why an entry standing at the name may not be replaced, if it may not.
const char* RefusalFor(StandingKind kind) {
  switch (kind) {
    case StandingKind::kFolder:
      return "a folder has this name";
    case StandingKind::kReadOnlyFile:
      return "the file may not be written";
    case StandingKind::kOther:
      return "not a regular file";
    default:
      return nullptr;
  }
}

// Removes the temporary files that saves of killed runs left beside `path`:
// they name nothing, and no run would ever remove them otherwise. A save
// that goes on elsewhere meanwhile loses its file and fails before it has
// replaced anything.
void RemoveSaveLeftovers(FileSystem& files, const std::string& path) {
  for (const std::string& leftover : files.FilesBeside(path, kSaveTemporaryPrefix)) {
    if (IsSaveTemporaryName(files.Syntax().FileNamePart(leftover))) files.RemoveFile(leftover);
  }
}

}  // namespace

std::string FileSystem::ReadWholeFile(const std::string& path, LinkAtName link) {
  const std::unique_ptr<FileReader> reader = OpenToRead(path, link);
  // Read straight into the string, sized once from what the file held when
  // opened: no second copy of a large file is ever made.
  std::string content(static_cast<std::size_t>(reader->SizeWhenOpened()), '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == content.size()) {
      // Grown only if the file has: growing a full string would copy it.
      char next = 0;
      if (reader->Read(&next, 1) == 0) break;
      content.resize(content.size() + kGrowth);
      content[filled++] = next;
    }
    const std::size_t n = reader->Read(content.data() + filled, content.size() - filled);
    if (n == 0) break;
    filled += n;
  }
  content.resize(filled);
  return content;
}

StandingKind FileSystem::WriteWholeFile(const std::string& path, std::string_view bytes) {
  const StandingKind standing = StandingAt(path);
  if (const char* refusal = RefusalFor(standing))
    throw FileError(FileOperation::kCreate, path, refusal);
  RemoveSaveLeftovers(*this, path);
  TemporaryFile temporary = CreateTemporaryBeside(path);
  try {
    temporary.file->Append(bytes);
    temporary.file->Finish();
    temporary.file.reset();
    MoveOver(temporary.path, path);
  } catch (...) {
    temporary.file.reset();
    RemoveFile(temporary.path);
    throw;
  }
  return standing;
}

}  // namespace zuleko::platform
