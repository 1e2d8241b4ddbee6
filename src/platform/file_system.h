// The file-system seam: everything the program asks of files and folders.
//
// The converter, the sources and the applying of the list see only this
// interface, so a signature that takes it alone says the code never talks to
// the user. Every text that crosses it is Windows-1251 bytes; each
// implementation converts at its own edge, exactly or not at all: a name that
// has no exact form on the other side names nothing.
#ifndef ZULEKO_PLATFORM_FILE_SYSTEM_H_
#define ZULEKO_PLATFORM_FILE_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/name_list.h"
#include "platform/platform_traits.h"
#include "text/path_syntax.h"

namespace zuleko::platform {

// The file operations that can fail with a FileError.
enum class FileOperation { kOpen, kRead, kCreate, kWrite, kRemove };

// The operation's name in English, for the error's own text.
inline const char* FileOperationName(FileOperation operation) {
  switch (operation) {
    case FileOperation::kOpen:
      return "open";
    case FileOperation::kRead:
      return "read";
    case FileOperation::kCreate:
      return "create";
    case FileOperation::kWrite:
      return "write";
    case FileOperation::kRemove:
      break;
  }
  return "remove";
}

// A file operation that failed: which one, on what path, and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(FileOperation operation, const std::string& path, const std::string& reason)
      : std::runtime_error(std::string(FileOperationName(operation)) + " \"" + path +
                           "\": " + reason),
        operation_(operation),
        path_(path),
        reason_(reason) {}
  FileOperation operation() const { return operation_; }
  // CP1251, as the program named it.
  const std::string& path() const { return path_; }
  // The system's words for what went wrong.
  const std::string& reason() const { return reason_; }

 private:
  FileOperation operation_;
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
  // A folder on the way is no longer the one listed: replaced, swapped for a
  // link, or moved away. Nothing behind it is touched.
  kFolderReplaced,
  kFailed,  // any other reason
};

// Why a folder could not be opened or read.
enum class FolderProblem {
  kMissing,           // nothing has that name
  kNotAFolder,        // something does, but not a folder (a link to one among them)
  kNotPermitted,      // no right to read it
  kOutOfDescriptors,  // the process, or the system, holds as many open files as it may
  kPathTooLong,       // the path is longer than the system takes, and cannot be descended
  kFailed,            // any other reason (an input/output error among them)
};

// Who a folder is, whatever path names it: its device and its number there
// (on POSIX the device and the inode; on Windows the volume's serial number
// and the file index). Two spellings, links or mounts that lead to one folder
// give one identity.
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t object = 0;

  bool operator==(const FolderIdentity& other) const {
    return device == other.device && object == other.object;
  }
  bool operator!=(const FolderIdentity& other) const { return !(*this == other); }
  bool operator<(const FolderIdentity& other) const {
    return device != other.device ? device < other.device : object < other.object;
  }
};

// What one reading of a folder gives, in the order the file system gives it
// (the core sorts it).
struct FolderListing {
  // The plain files directly in the folder. Folders, hidden and system
  // entries never appear, nor names that cannot be lines of the renaming list
  // (no CP1251 form, CR or LF).
  NameList files;
  // Only when asked for: the subfolders a walk may enter. Hidden and system
  // folders never appear, nor links to folders (symbolic links, junctions),
  // which are never followed. Names that cannot be lines of the renaming list
  // are not given but counted in `unnamable_subfolders`: they and everything
  // in them are passed over.
  NameList subfolders;
  std::size_t unnamable_subfolders = 0;
  // Set when the reading broke off (an input/output error, the folder gone
  // meanwhile): the names read before it are kept, the rest are missing.
  std::optional<FolderProblem> problem;
};

// What stands at a path: a folder, any other entry (a file, a link that
// leads nowhere, a pipe), or nothing.
enum class EntryKind { kNothing, kFile, kFolder };

// A run's hold on a folder, taken by FileSystem::TryLockFolder and given back
// when the object goes (and by the system when the process ends, however).
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

// A folder held open, whose entries are listed and moved by their bare names
// relative to it: no full path is built per file, and on POSIX the folder's
// descriptor is used, so that the folder stays the one opened even when a
// path that named it comes to name another. Given back when the object goes.
class Folder {
 public:
  virtual ~Folder() = default;

  // Reads the folder once: its plain files, and its subfolders when
  // `with_subfolders` (a walk needs both, and a folder of a hundred files is
  // not read twice for them). The order is the file system's own and not
  // promised here.
  virtual FolderListing List(bool with_subfolders) = 0;
  // The plain files alone.
  NameList ListPlainFiles() { return List(false).files; }

  // Who this folder is; the same for as long as it is held open, whatever
  // becomes of the names that led to it.
  virtual FolderIdentity Identity() = 0;
  // True when another file system, or another part of one (a bind mount), is
  // mounted on this folder: what it holds lies on another mount than the
  // folder above it.
  virtual bool IsMountRoot() = 0;

  // Gives the entry `name` of this folder, a file or a folder, the name
  // `new_name` in the same folder (both bare names, no separator), possibly
  // differing from it only in letter case. Never replaces an existing entry,
  // not even an empty folder; a failure changes nothing. A process killed in
  // the middle of a letter-case change may leave the entry at its stopover
  // name, never lose it.
  virtual RenameResult MoveNoReplace(std::string_view name, std::string_view new_name) = 0;

  // Removes the entry `leftover` of this folder when it is what a move
  // killed between claiming a new name and taking it leaves beside the entry
  // `kept` (both bare names): a second name of the very file `kept` names, or
  // an empty folder beside the folder `kept`, or an empty file beside the
  // file `kept`. Nothing else is ever removed, and nothing with content.
  // True when it removed it.
  virtual bool RemoveClaimLeftover(std::string_view leftover, std::string_view kept) = 0;

  // --- Walking below it (only when a run is asked to) ---

  // A subfolder opened, or why it was not.
  struct Opening {
    std::unique_ptr<Folder> folder;                  // null when it did not open
    FolderProblem problem = FolderProblem::kFailed;  // read only then
  };
  // Opens the subfolder `name` (a bare name) of this folder, relative to
  // this one, so that a walk goes to any depth without ever building a path
  // the system would find too long. Fails when the entry is no folder, or is
  // a link to one (never followed: kNotAFolder), or cannot be opened.
  virtual Opening TryOpenSubfolder(const std::string& name) = 0;
  // The same, null whatever the reason.
  std::unique_ptr<Folder> OpenSubfolder(const std::string& name) {
    return TryOpenSubfolder(name).folder;
  }

  // True when this folder is one of those where installed programs live
  // (FileSystem::IsProgramFolder), whatever path led to it.
  virtual bool HoldsInstalledPrograms() = 0;
};

// What stands at a path itself, a link at its last piece not followed.
enum class StandingKind {
  kNothing,
  kFile,          // a regular file that may be replaced
  kReadOnlyFile,  // a regular file that may not: read-only (on Windows also
                  // hidden or system; on POSIX without any write permission)
  kLink,          // a symbolic link or another reparse point, leading
                  // anywhere or nowhere
  kFolder,
  kOther,  // a pipe, socket or device
};

// Whether a read follows a link standing at the file's own name.
enum class LinkAtName { kFollow, kRefuse };

// A file open for reading, closed when the object goes.
class FileReader {
 public:
  virtual ~FileReader() = default;
  // Its size when it was opened: room to make, not a promise.
  virtual std::uint64_t SizeWhenOpened() = 0;
  // Reads up to `size` bytes into `buffer`; 0 only at the end. Throws
  // FileError(kRead).
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A new file being written, closed (never removed) when the object goes.
class NewFile {
 public:
  virtual ~NewFile() = default;
  // Appends the bytes. Throws FileError(kWrite).
  virtual void Append(std::string_view bytes) = 0;
  // Puts everything written on disk and closes the file. Throws
  // FileError(kWrite).
  virtual void Finish() = 0;
};

// A new file under a temporary name, and that name.
struct TemporaryFile {
  std::string path;  // CP1251
  std::unique_ptr<NewFile> file;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // The path syntax of this file system.
  virtual const text::PathSyntax& Syntax() const = 0;
  // This platform's conventions for a run.
  virtual const PlatformTraits& Traits() const = 0;

  // Full path of the running program's own file, as the system reports it
  // (never the first command-line token); nothing when it cannot be told.
  virtual std::optional<std::string> OwnPath() = 0;
  // The current folder, without a final separator except at a root; nothing
  // when it has no CP1251 form.
  virtual std::optional<std::string> CurrentFolder() = 0;
  // The files in which the user may keep words of their own for the /smart
  // option, whether they exist or not, in the order they are read: Linux
  // words.txt in $XDG_CONFIG_HOME/zuleko (else ~/.config/zuleko) and
  // hunspell's personal dictionary ~/.hunspell_ru_RU; Windows words.txt in
  // %APPDATA%\ZuLeKo. None where the folders cannot be told.
  virtual std::vector<std::string> OwnWordFiles() { return {}; }
  // The folder where the program keeps what it can always make again (the
  // compiled dictionary of /smart), whether it exists or not: Linux
  // $XDG_CACHE_HOME/zuleko (else ~/.cache/zuleko), Windows
  // %LOCALAPPDATA%\ZuLeKo. Nothing where it cannot be told.
  virtual std::optional<std::string> CacheFolder() { return std::nullopt; }
  // Creates `folder` and the missing folders above it, for the user alone
  // where the system has such rights; true when it is a folder afterwards.
  virtual bool MakeFolders(const std::string& /*folder*/) { return false; }
  // A short text that tells this version of the file at `path` from any
  // other: its size and last-write time (and on POSIX its identity), so that
  // a file written anew or put in its place gives another. Nothing when it
  // cannot be told.
  virtual std::optional<std::string> VersionOf(const std::string& /*path*/) { return std::nullopt; }

  // What the path names, asked once: a folder (a link to one counts as
  // one), another existing entry, or nothing (the empty path among them).
  virtual EntryKind Probe(const std::string& path) = 0;
  // True when the path names an existing folder.
  bool FolderExists(const std::string& path) { return Probe(path) == EntryKind::kFolder; }
  // True when the path names an existing entry that is not a folder.
  bool FileExists(const std::string& path) { return Probe(path) == EntryKind::kFile; }

  // Opens `folder` (the current folder when empty) for listing and moving by
  // name; null when it cannot be opened (missing, not a folder, no right to
  // read it). What is done through it heeds the folder as it was opened.
  virtual std::unique_ptr<Folder> OpenFolder(const std::string& folder) = 0;
  // Why `folder` cannot be opened, asked once OpenFolder has given null, so
  // that the user is told why nothing was listed.
  virtual FolderProblem FolderProblemOf(const std::string& folder) = 0;
  // Who the folder at `folder` is (the current folder when empty), links on
  // the way followed as any path follows them; nothing when no folder is
  // there or it cannot be told.
  virtual std::optional<FolderIdentity> IdentityOf(const std::string& folder) = 0;

  // True when `folder` is where installed programs live, so that listing it
  // would rename programs rather than the user's files.
  virtual bool IsProgramFolder(const std::string& folder) = 0;

  // Gives the file at `from` the name `to`, possibly in another folder or
  // letter case. Never replaces an existing file; a failure changes nothing.
  // A process killed in the middle of a letter-case change may leave the
  // file at its stopover name, never lose it.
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

  // --- Whole files, written once for every platform (whole_file.cc) ---

  // The whole content of an existing regular file, read in one pass. With
  // LinkAtName::kRefuse a link standing at the file's own name is refused,
  // never followed. Throws FileError.
  std::string ReadWholeFile(const std::string& path, LinkAtName link = LinkAtName::kFollow);

  // Creates the file or replaces what stands at the name, with exactly these
  // bytes, and returns what stood there: nothing, a file, or a link (replaced
  // itself; what it leads to is neither read nor changed). Throws FileError
  // when it cannot be created or written whole, or when an entry at the name
  // may not be replaced (a read-only file, a folder, anything but a file or
  // a link). Whatever fails, and even if the process dies meanwhile, the
  // name holds either what it held or the whole new content, never a part
  // of it. The new file keeps the permissions of a file it replaces. A
  // save's temporary file left beside it by a run that was killed is
  // removed first.
  StandingKind WriteWholeFile(const std::string& path, std::string_view bytes);

  // --- The primitives the whole-file services are made of ---

  // What stands at the path itself, a link at its last piece not followed.
  virtual StandingKind StandingAt(const std::string& path) = 0;

  // Opens an existing regular file for reading. Throws FileError(kOpen)
  // when it is missing, is no regular file, or is a link and `link` refuses
  // links.
  virtual std::unique_ptr<FileReader> OpenToRead(const std::string& path, LinkAtName link) = 0;

  // Creates a new file beside `path`, hidden (on POSIX by its leading dot),
  // under a save's temporary name that nothing else has
  // (temporary_names.h), with the permissions of the regular file standing
  // at `path` if there is one, else the usual ones for a new file. Throws
  // FileError(kCreate, path).
  virtual TemporaryFile CreateTemporaryBeside(const std::string& path) = 0;

  // Gives the finished file `temporary` the name `path`, replacing what
  // stands there (a link itself, never what it leads to) and keeping the
  // letter case an existing name is stored in; on disk when it returns.
  // Throws FileError(kCreate, path).
  virtual void MoveOver(const std::string& temporary, const std::string& path) = 0;

  // The paths of the regular files, hidden ones included, in the folder of
  // `path` whose names begin with `prefix` (ASCII); links never appear.
  virtual std::vector<std::string> FilesBeside(const std::string& path,
                                               std::string_view prefix) = 0;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_FILE_SYSTEM_H_
