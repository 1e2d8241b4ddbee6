// The seam between the program and the operating system.
//
// Everything above this interface talks to the system only through it, so
// that the core runs unchanged on Windows, on POSIX and on the in-memory fake
// of the unit tests. Every text that crosses it is Windows-1251 bytes; each
// implementation converts at its own edge, exactly or not at all: a name that
// has no exact form on the other side names nothing.
#ifndef ZULEKO_PLATFORM_PLATFORM_H_
#define ZULEKO_PLATFORM_PLATFORM_H_

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/path_syntax.h"

namespace zuleko::platform {

enum class BoxKind { kInformation, kWarning, kError, kQuestion };

// A file operation that failed: which one, on what path, and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& operation, const std::string& path, const std::string& reason)
      : std::runtime_error(operation + " \"" + path + "\": " + reason),
        operation_(operation),
        path_(path) {}
  const std::string& operation() const { return operation_; }
  // CP1251, as the program named it.
  const std::string& path() const { return path_; }

 private:
  std::string operation_;
  std::string path_;
};

// What a platform does, beyond its path syntax, that the core must heed.
struct PlatformTraits {
  // Whether the file system ignores letter case in names, so that a lowered
  // path names the same file. Where it does not, a path is used as typed.
  bool names_ignore_case = false;
  // Whether an argument spelled like an option may also name a path. On POSIX
  // "/work" is an absolute path, so an option is only ever an option there.
  bool options_may_name_paths = false;
};

// A run's hold on a folder, taken by Platform::TryLockFolder and given back
// when the object goes (and by the system when the process ends, however).
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The path syntax of this platform's file system.
  virtual const text::PathSyntax& Syntax() const = 0;
  // This platform's behaviour beyond its path syntax.
  virtual PlatformTraits Traits() const = 0;

  // Shows a box without an owner window and blocks until it is closed.
  // Returns true only when a question is answered Yes.
  virtual bool ShowBox(const std::string& text, const std::string& caption, BoxKind kind) = 0;

  // Full path of the running program's own file, as the system reports it
  // (never the first command-line token); nothing when it cannot be told.
  virtual std::optional<std::string> OwnPath() = 0;
  // The current folder, without a final separator except at a root; nothing
  // when it has no CP1251 form.
  virtual std::optional<std::string> CurrentFolder() = 0;

  // True when the path names an existing folder.
  virtual bool FolderExists(const std::string& path) = 0;
  // True when the path names an existing entry that is not a folder.
  virtual bool FileExists(const std::string& path) = 0;

  // The names of the plain files directly in `folder` (the current folder
  // when empty), in the platform's own order. Folders, hidden and system
  // entries never appear, nor names that cannot be lines of the renaming list
  // (no CP1251 form, CR or LF). A folder that cannot be read gives none.
  virtual std::vector<std::string> ListPlainFiles(const std::string& folder) = 0;

  // Gives the file at `from` the name `to`, possibly in another folder or
  // letter case. Never replaces an existing file; a failure changes nothing.
  virtual bool RenameNoReplace(const std::string& from, const std::string& to) = 0;

  // Takes the advisory lock of `folder` (the current folder when empty),
  // held until the returned object goes; never waits. Null only when the
  // lock is held already: by another process, or by another lock of this one,
  // through whatever spelling of the path names the same folder. Locks on
  // different folders never block each other. A folder that cannot be opened
  // for it, or whose file system has no locks, gives a lock that guards
  // nothing, so that a run there goes on as it would without one. Only runs
  // of this program heed it; nothing else is kept out of the folder.
  virtual std::unique_ptr<FolderLock> TryLockFolder(const std::string& folder) = 0;

  // The whole content of an existing file, read at once. Throws FileError.
  virtual std::string ReadWholeFile(const std::string& path) = 0;
  // Creates the file or replaces an existing one, with exactly these bytes.
  // Throws FileError when it cannot be created or written whole, or when an
  // existing entry at the name may not be written (read-only, not a file).
  // Whatever fails, and even if the process dies meanwhile, the name holds
  // either the previous content or the whole new one, never a part of it.
  virtual void WriteWholeFile(const std::string& path, const std::string& bytes) = 0;

  // A help text by its identifier; empty when there is none.
  virtual std::string LoadHelpText(int id) = 0;

  // Tells the user about an error the program did not handle; shown even
  // under /silent. The caller then ends the process with exit code 1.
  virtual void ReportUnexpectedError(const std::string& description) = 0;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_PLATFORM_H_
