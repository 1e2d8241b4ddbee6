// An in-memory Windows file system for unit tests: drive-letter paths, "\"
// and "/" both separate folders, a doubled separator reads as one, names
// ignore letter case but keep the case they were stored with. Renames and
// writes are recorded, and faults injected per path.
#ifndef ZULEKO_TESTS_SUPPORT_FAKE_FILE_SYSTEM_H_
#define ZULEKO_TESTS_SUPPORT_FAKE_FILE_SYSTEM_H_

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace zuleko::testing {

struct RecordedRename {
  std::string from;
  std::string to;
  bool succeeded;
};

struct FileAttributes {
  bool hidden = false;
  bool system = false;
  bool read_only = false;
};
inline constexpr FileAttributes kHidden{true, false, false};
inline constexpr FileAttributes kSystem{false, true, false};
inline constexpr FileAttributes kReadOnly{false, false, true};

class FakeFileSystem : public platform::FileSystem {
 public:
  // Starts with the folders C:\Work (the current folder) and C:\Tools, which
  // holds the program's own file C:\Tools\zuleko.exe.
  FakeFileSystem();

  // --- Building the file system (paths in CP1251) ---
  void AddFolder(const std::string& path);  // parents are created too
  // Gives an existing file or folder these attributes.
  void SetAttributes(const std::string& path, FileAttributes attributes);
  void AddFile(const std::string& path, const std::string& content = "",
               FileAttributes attributes = {});
  // A symbolic link at `path` that leads to a file holding `content`.
  void AddLink(const std::string& path, const std::string& content);
  void SetCurrentFolder(const std::string& path) { current_folder_ = path; }
  void SetOwnPath(std::optional<std::string> path) { own_path_ = std::move(path); }
  // The user's cache folder (none by default); MakeFolders creates it.
  void SetCacheFolder(std::optional<std::string> path) { cache_folder_ = std::move(path); }
  // The Windows program's conventions by default; a test may take on those
  // of a command-line tool while keeping the fake's Windows paths.
  void SetTraits(const platform::PlatformTraits& traits) { traits_ = traits; }
  void MarkProgramFolder(const std::string& folder) { program_folders_.insert(Key(folder)); }

  // --- Scripting and faults ---
  void FailReadsOf(const std::string& path) { failing_reads_.insert(Key(path)); }
  void FailWritesOf(const std::string& path) { failing_writes_.insert(Key(path)); }
  void FailRenamesOf(const std::string& path) { failing_renames_.insert(Key(path)); }
  // The folder exists but may not be listed, as without the right to read it.
  void DenyListingOf(const std::string& folder) { unlistable_.insert(Key(folder)); }
  // Runs `action` once, just before the first rename is attempted: the world
  // changing between listing and renaming.
  void BeforeFirstRename(std::function<void()> action) { before_first_rename_ = std::move(action); }
  // Another file system (or a bind mount) is mounted on this folder.
  void MarkMountRoot(const std::string& folder) { mount_roots_.insert(Key(folder)); }
  // At most `count` folders may be held open at once, as under a limit of
  // descriptors; opening one more fails for want of them.
  void LimitOpenFolders(std::size_t count) { open_folder_limit_ = count; }
  // How many folders are open now, and the most that ever were at once.
  std::size_t open_folders() const { return *open_folders_; }
  std::size_t most_open_folders() const { return most_open_folders_; }
  // Moves a folder (or file) elsewhere by path, as another process would:
  // folders held open follow it.
  void MoveAway(const std::string& from, const std::string& to) { RenameEntries(from, to); }
  // Another run holds the lock of this folder from now on.
  void LockFolderByAnotherRun(const std::string& path) { locked_elsewhere_.insert(Key(path)); }
  void Remove(const std::string& path) { entries_.erase(Key(path)); }  // a file

  // --- Looking at the outcome ---
  bool Exists(const std::string& path) const { return entries_.count(Key(path)) != 0; }
  // The stored path (with its letter case) of the entry at `path`.
  std::string StoredPath(const std::string& path) const;
  std::string ContentOf(const std::string& path) const;
  // Stored paths of every file, anywhere.
  std::vector<std::string> AllFiles() const;
  // Stored names of the files directly in a folder, in the order created.
  std::vector<std::string> FileNamesIn(const std::string& folder) const;
  const std::vector<RecordedRename>& renames() const { return renames_; }
  // Every path a whole-file write succeeded on, as the program named it.
  const std::vector<std::string>& written_paths() const { return written_paths_; }

  // --- The file system ---
  const text::PathSyntax& Syntax() const override { return syntax_; }
  const platform::PlatformTraits& Traits() const override { return traits_; }
  std::optional<std::string> OwnPath() override { return own_path_; }
  std::optional<std::string> CurrentFolder() override { return current_folder_; }
  std::optional<std::string> CacheFolder() override { return cache_folder_; }
  bool MakeFolders(const std::string& folder) override;
  // Its size and the order in which it was last written.
  std::optional<std::string> VersionOf(const std::string& path) override;
  platform::EntryKind Probe(const std::string& path) override;
  std::unique_ptr<platform::Folder> OpenFolder(const std::string& folder) override;
  platform::FolderProblem FolderProblemOf(const std::string& folder) override;
  std::optional<platform::FolderIdentity> IdentityOf(const std::string& folder) override;
  bool IsProgramFolder(const std::string& folder) override;
  platform::RenameResult RenameNoReplace(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& path) override;
  std::unique_ptr<platform::FolderLock> TryLockFolder(const std::string& folder) override;
  platform::StandingKind StandingAt(const std::string& path) override;
  std::unique_ptr<platform::FileReader> OpenToRead(const std::string& path,
                                                   platform::LinkAtName link) override;
  platform::TemporaryFile CreateTemporaryBeside(const std::string& path) override;
  void MoveOver(const std::string& temporary, const std::string& path) override;
  std::vector<std::string> FilesBeside(const std::string& path, std::string_view prefix) override;

  // The full, normalised form of a path: absolute, "\" only, no doubled or
  // final separator (except after the drive), "." and ".." resolved.
  std::string Normalize(const std::string& path) const;

 private:
  struct Entry {
    std::string stored_path;  // normalised, in its stored letter case
    bool is_folder = false;
    std::string content;
    FileAttributes attributes;
    std::uint64_t order = 0;
    bool is_link = false;  // content: what the file it leads to holds
  };

  std::string Key(const std::string& path) const;
  std::string ParentKey(const std::string& key) const;
  const Entry* Find(const std::string& path) const;
  // The entry whose identity is `order`, wherever it lies now; null when gone.
  const Entry* FindByOrder(std::uint64_t order) const;
  // Moves the entry at `from` and all below it to `to`, unchecked.
  void RenameEntries(const std::string& from, const std::string& to);
  // An open folder for the entry at the normalised `where`, counted
  // against the limit; null when the limit is reached.
  std::unique_ptr<platform::Folder> OpenCounted(const std::string& where);
  // What an open folder lists: `folder` is normalised and exists.
  std::vector<std::string> PlainFilesIn(const std::string& folder) const;
  std::vector<std::string> SubfoldersIn(const std::string& folder) const;
  // The stored names of the entries directly in a folder, in the order
  // created, that `wanted` keeps.
  std::vector<std::string> NamesIn(const std::string& folder,
                                   const std::function<bool(const Entry&)>& wanted) const;
  class OpenedFolder;
  class NewFakeFile;

  text::PathSyntax syntax_ = text::PathSyntax::Windows();
  platform::PlatformTraits traits_{/*names_ignore_case=*/true,
                                   /*paths_exactly_as_given=*/false};
  std::set<std::string> program_folders_;
  std::map<std::string, Entry> entries_;  // by lower-cased normalised path
  std::uint64_t next_order_ = 0;
  std::string current_folder_ = "C:\\Work";
  std::optional<std::string> own_path_ = std::string("C:\\Tools\\zuleko.exe");
  std::optional<std::string> cache_folder_;
  std::set<std::string> failing_reads_;
  std::set<std::string> failing_writes_;
  std::set<std::string> failing_renames_;
  std::set<std::string> unlistable_;
  std::set<std::string> mount_roots_;
  std::size_t open_folder_limit_ = static_cast<std::size_t>(-1);
  // Shared with the open folders, which may outlive this object.
  std::shared_ptr<std::size_t> open_folders_ = std::make_shared<std::size_t>(0);
  std::size_t most_open_folders_ = 0;
  std::function<void()> before_first_rename_;
  std::set<std::string> locked_elsewhere_;
  // Shared with the locks handed out, which may outlive this object.
  std::shared_ptr<std::set<std::string>> locked_here_ = std::make_shared<std::set<std::string>>();
  std::vector<RecordedRename> renames_;
  std::vector<std::string> written_paths_;
};

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_FAKE_FILE_SYSTEM_H_
