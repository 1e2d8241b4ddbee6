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
#include <string_view>
#include <vector>

#include "platform/platform_traits.h"
#include "text/path_syntax.h"

namespace zuleko::platform {

enum class BoxKind { kInformation, kWarning, kError, kQuestion };

// A file operation that failed: which one, on what path, and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(const std::string& operation, const std::string& path, const std::string& reason)
      : std::runtime_error(operation + " \"" + path + "\": " + reason),
        operation_(operation),
        path_(path),
        reason_(reason) {}
  // "open", "read", "create", "write" or "remove".
  const std::string& operation() const { return operation_; }
  // CP1251, as the program named it.
  const std::string& path() const { return path_; }
  // The system's words for what went wrong.
  const std::string& reason() const { return reason_; }

 private:
  std::string operation_;
  std::string path_;
  std::string reason_;
};

// What became of one rename. Everything but kRenamed leaves the file as it was.
enum class RenameResult {
  kRenamed,
  kTargetExists,   // another entry already has the new name
  kSourceMissing,  // nothing has the old name (any more)
  kNameTooLong,    // the file system cannot hold the new name
  kNotPermitted,   // the folder or the file may not be changed
  kFailed,         // any other reason
};

// One file of the confirmation: the folder it is in (empty for a bare name),
// its name now and its new name.
struct RenameRow {
  std::string_view folder;
  std::string_view old_name;
  std::string_view new_name;
};

// The headings of a confirmation table's columns.
struct RenameColumns {
  std::string folder;
  std::string old_name;
  std::string new_name;
};

// The confirmation question. `list_text` is the list's whole text form, what
// a plain box shows; `rows` are the files a table shows, those whose name
// changes; `note` is a line above the table that counts the files it leaves
// out (empty when it leaves none out). The views point into the renaming
// list, which outlives the question.
struct RenameQuestion {
  std::string caption;
  std::string_view list_text;
  std::string prompt;  // the last line of a question asked in lines of text
  std::vector<RenameRow> rows;
  std::string note;
  RenameColumns columns;
};

// A run's hold on a folder, taken by Platform::TryLockFolder and given back
// when the object goes (and by the system when the process ends, however).
class FolderLock {
 public:
  virtual ~FolderLock() = default;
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
  // This platform's conventions for a run.
  virtual const PlatformTraits& Traits() const = 0;

  // Shows a box without an owner window and blocks until it is closed.
  // Returns true only when a question is answered Yes. Throws BoxError when
  // the box cannot be shown at all.
  virtual bool ShowBox(const std::string& text, const std::string& caption, BoxKind kind) = 0;

  // Writes text for the user where the program's output goes (standard
  // output), not as a box: a result asked for, such as the version. Lines end
  // with CR LF, as in every text of the program.
  virtual void Print(const std::string& text) = 0;

  // Asks whether to rename; true only on Yes. A platform without a table view
  // shows the list text as a question box.
  virtual bool AskToRename(const RenameQuestion& question) {
    return ShowBox(std::string(question.list_text), question.caption, BoxKind::kQuestion);
  }

  // What a run did, after applying: one summary line and one line per move
  // that did not happen, finished texts, and the caption of a box that shows
  // them. The default shows nothing, as a program that reports no failures
  // per file.
  virtual void ReportOutcome(const std::string& /*summary*/,
                             const std::vector<std::string>& /*failures*/,
                             const std::string& /*caption*/) {}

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
  // when empty). Folders, hidden and system entries never appear, nor names
  // that cannot be lines of the renaming list (no CP1251 form, CR or LF). A
  // folder that cannot be read gives none. The order is the platform's own
  // and not promised here (the file system's on Windows; sorted by name on
  // POSIX, so that a run lists the same folder the same way every time).
  virtual std::vector<std::string> ListPlainFiles(const std::string& folder) = 0;

  // True when `folder` is where installed programs live, so that listing it
  // would rename programs rather than the user's files.
  virtual bool IsProgramFolder(const std::string& folder) = 0;

  // Gives the file at `from` the name `to`, possibly in another folder or
  // letter case. Never replaces an existing file; a failure changes nothing.
  virtual RenameResult RenameNoReplace(const std::string& from, const std::string& to) = 0;

  // Removes the file at `path`; false when it cannot (it is then unchanged).
  virtual bool RemoveFile(const std::string& path) = 0;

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

  // Tells the user about an error the program did not handle, in a box with
  // this finished text and caption; shown even under /silent. The caller then
  // ends the process with exit code 1.
  virtual void ReportUnexpectedError(const std::string& text, const std::string& caption) = 0;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_PLATFORM_H_
