// The seam between the program and the operating system.
//
// Everything above this interface talks to the system only through it, so
// that the core runs unchanged on Windows, on POSIX and on the in-memory fake
// of the unit tests. Every text that crosses it is Windows-1251 bytes; each
// implementation converts at its own edge, exactly or not at all: a name that
// has no exact form on the other side names nothing.
#ifndef ZULEKO_PLATFORM_PLATFORM_H_
#define ZULEKO_PLATFORM_PLATFORM_H_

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

// A box the system could not show (no display, too little memory): nobody
// saw it, so it gives no answer, not even No.
class BoxError : public std::runtime_error {
 public:
  BoxError(const std::string& caption, const std::string& reason)
      : std::runtime_error("box \"" + caption + "\": " + reason) {}
};

class Platform {
 public:
  virtual ~Platform() = default;

  // The path syntax of this platform's file system.
  virtual const text::PathSyntax& Syntax() const = 0;

  // Shows a box without an owner window and blocks until it is closed.
  // Returns true only when a question is answered Yes. Throws BoxError when
  // the box cannot be shown at all.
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

  // Tells the user about an error the program did not handle, in a box with
  // this finished text and caption; shown even under /silent. The caller then
  // ends the process with exit code 1.
  virtual void ReportUnexpectedError(const std::string& text, const std::string& caption) = 0;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_PLATFORM_H_
