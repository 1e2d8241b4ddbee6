/*
 * Keeps a Windows-like tree of files and folders in memory, so that runs can be tested without a
 * disk. Every path is first made absolute and then lowered in case to give the key of its entry,
 * while the entry itself keeps the spelling. Each new entry gets a rising order number, which
 * sorts listings and serves as the identity of a folder. Opened folders, readers and new files
 * work on these same entries. Renames go through one method, which applies the injected faults and
 * records each attempt, and a save goes through a hidden temporary entry that is then moved over
 * its target.
 */
#include "tests/support/fake_file_system.h"

#include <algorithm>
#include <utility>

#include "platform/temporary_names.h"
#include "text/cp1251.h"

namespace zuleko::testing {
namespace {

bool HasDrive(const std::string& path) { return path.size() >= 2 && path[1] == ':'; }

// Resolves dots while splitting: "\Music\..\Pop\" gives just "Pop". A ".." at the root is dropped,
// and doubled or trailing backslashes add no empty part.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    const std::size_t end = std::min(path.find('\\', pos), path.size());
    const std::string part = path.substr(pos, end - pos);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    pos = end + 1;
  }
  return parts;
}

}  // namespace

FakeFileSystem::FakeFileSystem() {
  AddFolder("C:\\Work");
  AddFile("C:\\Tools\\zuleko.exe");
}

// Gives an absolute path with single backslashes and none at the end, except for a drive root such
// as "C:\". With C:\Work as the current folder, "song.mp3" becomes "C:\Work\song.mp3", "C:a"
// becomes "C:\Work\a", "D:a" becomes "D:\a" and "/a" becomes "C:\a". Slashes are converted first,
// since the later steps look for backslashes alone. An empty path stays empty.
std::string FakeFileSystem::Normalize(const std::string& raw) const {
  std::string path = raw;
  std::replace(path.begin(), path.end(), '/', '\\');
  if (path.empty()) return "";
  const std::string current_drive = current_folder_.substr(0, 2);
  std::string drive;
  std::string rest;
  if (HasDrive(path)) {
    drive = path.substr(0, 2);
    rest = path.substr(2);
    if (rest.empty() || rest[0] != '\\') {
      // Drive-relative: the current folder when it is on that drive.
      const bool same_drive = text::LowerCase(drive) == text::LowerCase(current_drive);
      rest = (same_drive ? current_folder_.substr(2) : std::string()) + "\\" + rest;
    }
  } else if (path[0] == '\\') {
    drive = current_drive;
    rest = path;
  } else {
    drive = current_drive;
    rest = current_folder_.substr(2) + "\\" + path;
  }
  std::string normalized = drive + "\\";
  const std::vector<std::string> parts = Components(rest);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) normalized += '\\';
    normalized += parts[i];
  }
  return normalized;
}

// Lowering the case of one-byte text keeps its length, so a length measured on a key also fits the
// normalized path. Several methods cut the spelled path with the size of the parent's key.
std::string FakeFileSystem::Key(const std::string& path) const {
  return text::LowerCase(Normalize(path));
}

std::string FakeFileSystem::ParentKey(const std::string& key) const {
  if (key.size() <= 3) return "";  // a drive root has no parent
  const std::size_t slash = key.rfind('\\');
  // The backslash after the colon belongs to the root: the parent of "c:\a" is "c:\", but that of
  // "c:\a\b" is "c:\a".
  return slash == 2 ? key.substr(0, 3) : key.substr(0, slash);
}

const FakeFileSystem::Entry* FakeFileSystem::Find(const std::string& path) const {
  const auto it = entries_.find(Key(path));
  return it == entries_.end() ? nullptr : &it->second;
}

void FakeFileSystem::AddFolder(const std::string& path) {
  const std::string key = Key(path);
  // An entry already there is left alone, even when it is a file.
  if (key.empty() || entries_.count(key)) return;
  const std::string parent = ParentKey(key);
  // Makes the missing folders above first, cut from the spelled path to keep its letter case. The
  // recursion ends at the drive root, whose parent key is empty.
  if (!parent.empty()) AddFolder(Normalize(path).substr(0, parent.size()));
  entries_[key] = Entry{Normalize(path), true, "", {}, next_order_++};
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& content,
                             FileAttributes attributes) {
  const std::string key = Key(path);
  AddFolder(Normalize(path).substr(0, ParentKey(key).size()));
  // A file added again at the same path replaces the old entry and gets a new order number.
  entries_[key] = Entry{Normalize(path), false, content, attributes, next_order_++};
}

std::string FakeFileSystem::StoredPath(const std::string& path) const {
  const Entry* entry = Find(path);
  return entry ? entry->stored_path : std::string();
}

// A missing file and an empty one both give an empty string; a test that must tell them apart has
// to ask for existence as well.
std::string FakeFileSystem::ContentOf(const std::string& path) const {
  const Entry* entry = Find(path);
  return entry ? entry->content : std::string();
}

std::vector<std::string> FakeFileSystem::AllFiles() const {
  std::vector<std::string> paths;
  for (const auto& [key, entry] : entries_) {
    if (!entry.is_folder) paths.push_back(entry.stored_path);
  }
  return paths;
}

// Looks at direct children only, by comparing parent keys, and returns bare names as they are
// spelled. The order is that in which the entries were made, so a test can predict it whatever the
// names are.
std::vector<std::string> FakeFileSystem::NamesIn(
    const std::string& folder, const std::function<bool(const Entry&)>& wanted) const {
  const std::string folder_key = Key(folder);
  std::vector<const Entry*> found;
  for (const auto& [key, entry] : entries_) {
    if (ParentKey(key) == folder_key && key != folder_key && wanted(entry)) found.push_back(&entry);
  }
  std::sort(found.begin(), found.end(),
            [](const Entry* a, const Entry* b) { return a->order < b->order; });
  std::vector<std::string> names;
  for (const Entry* entry : found) {
    names.push_back(entry->stored_path.substr(entry->stored_path.rfind('\\') + 1));
  }
  return names;
}

std::vector<std::string> FakeFileSystem::FileNamesIn(const std::string& folder) const {
  return NamesIn(folder, [](const Entry& entry) { return !entry.is_folder; });
}

void FakeFileSystem::SetAttributes(const std::string& path, FileAttributes attributes) {
  const auto entry = entries_.find(Key(path));
  if (entry != entries_.end()) entry->second.attributes = attributes;
}

platform::EntryKind FakeFileSystem::Probe(const std::string& path) {
  const Entry* entry = Find(path);
  if (!entry) return platform::EntryKind::kNothing;
  return entry->is_folder ? platform::EntryKind::kFolder : platform::EntryKind::kFile;
}

// An order number belongs to one entry at a time and moves along with it, so this finds a folder
// under whatever path it has now.
const FakeFileSystem::Entry* FakeFileSystem::FindByOrder(std::uint64_t order) const {
  for (const auto& [key, entry] : entries_) {
    if (entry.order == order) return &entry;
  }
  return nullptr;
}

// A folder of the fake, known by its identity (the order it was made in), so
// that it stays the folder opened wherever it is moved, as an open
// descriptor does; moves by name go through the fake's own rename, so that
// they are recorded and faults injected alike.
class FakeFileSystem::OpenedFolder : public platform::Folder {
 public:
  // The count is shared with the file system through the pointer. Closing lowers it without
  // touching the file system, which may have been replaced by then.
  OpenedFolder(FakeFileSystem& files, std::string path, std::uint64_t order,
               std::shared_ptr<std::size_t> open)
      : files_(files), path_(std::move(path)), order_(order), open_(std::move(open)) {
    ++*open_;
  }
  ~OpenedFolder() override { --*open_; }

  platform::FolderListing List(bool with_subfolders) override {
    platform::FolderListing listing;
    const std::optional<std::string> path = Path();
    // Checked at each listing, so a folder that is moved away or made unlistable after it was
    // opened is reported as such.
    if (!path || files_.unlistable_.count(files_.Key(*path)) != 0) {
      listing.problem =
          path ? platform::FolderProblem::kNotPermitted : platform::FolderProblem::kMissing;
      return listing;
    }
    for (const std::string& name : files_.PlainFilesIn(*path)) listing.files.Add(name);
    if (with_subfolders) {
      for (const std::string& name : files_.SubfoldersIn(*path)) listing.subfolders.Add(name);
    }
    return listing;
  }
  // The first number is the same for every folder here; the order number alone tells them apart.
  platform::FolderIdentity Identity() override { return {1, order_}; }
  // The fake has no links: an empty file or folder beside one of its kind.
  bool RemoveClaimLeftover(std::string_view leftover, std::string_view kept) override {
    const std::optional<std::string> path = Path();
    if (!path) return false;
    const std::string extra_path = Child(*path, leftover);
    const Entry* extra = files_.Find(extra_path);
    const Entry* held = files_.Find(Child(*path, kept));
    // Two spellings of one name lead to the same entry, and removing it would take away the very
    // one to be kept. Hence the comparison of the entries and not of the names.
    if (!extra || !held || extra == held || extra->is_folder != held->is_folder) return false;
    // A folder must have no children and a file no content. Anything else is more than a leftover
    // and stays.
    if (extra->is_folder ? !files_.NamesIn(extra_path, [](const Entry&) { return true; }).empty()
                         : !extra->content.empty()) {
      return false;
    }
    files_.entries_.erase(files_.Key(extra_path));
    return true;
  }
  bool IsMountRoot() override {
    const std::optional<std::string> path = Path();
    return path && files_.mount_roots_.count(files_.Key(*path)) != 0;
  }
  Opening TryOpenSubfolder(const std::string& name) override {
    Opening opening;
    opening.problem = platform::FolderProblem::kMissing;
    const std::optional<std::string> path = Path();
    // The name must be a single part. Otherwise "..", "a\b" or a drive letter would lead out of
    // this folder, so such names are answered as missing.
    if (!path || name.empty() || name.find_first_of("\\/:") != std::string::npos || name == "." ||
        name == "..") {
      return opening;
    }
    const std::string child = Child(*path, name);
    const Entry* entry = files_.Find(child);
    if (!entry) return opening;
    if (!entry->is_folder) {
      opening.problem = platform::FolderProblem::kNotAFolder;
      return opening;
    }
    if (files_.unlistable_.count(files_.Key(child)) != 0) {
      opening.problem = platform::FolderProblem::kNotPermitted;
      return opening;
    }
    opening.folder = files_.OpenCounted(files_.Normalize(child));
    // The child was found to be a folder just above, so reaching the limit of open folders is the
    // one reason left for getting nothing.
    if (!opening.folder) opening.problem = platform::FolderProblem::kOutOfDescriptors;
    return opening;
  }
  bool HoldsInstalledPrograms() override {
    const std::optional<std::string> path = Path();
    return path && files_.IsProgramFolder(*path);
  }
  // Joins both names to the place where the folder lies now, so a folder renamed after it was
  // opened still moves its own entries. Names with a separator are refused before the rename and
  // are not recorded.
  platform::RenameResult MoveNoReplace(std::string_view name, std::string_view new_name) override {
    const std::optional<std::string> path = Path();
    if (!path) return platform::RenameResult::kSourceMissing;
    if (name.find_first_of("\\/:") != std::string_view::npos ||
        new_name.find_first_of("\\/:") != std::string_view::npos) {
      return platform::RenameResult::kFailed;
    }
    return files_.RenameNoReplace(Child(*path, name), Child(*path, new_name));
  }

 private:
  // Where the folder lies now, spelled as it was opened while it is still
  // there; nothing once it is gone.
  std::optional<std::string> Path() const {
    const Entry* opened = files_.Find(path_);
    // Another folder may have taken the path since, so the order number must match as well. If
    // D:\Music was opened and then renamed to D:\Pop, the old path no longer leads to it and the
    // search by number gives D:\Pop.
    if (opened && opened->order == order_) return path_;
    const Entry* entry = files_.FindByOrder(order_);
    if (!entry || !entry->is_folder) return std::nullopt;
    return entry->stored_path;
  }
  static std::string Child(std::string path, std::string_view name) {
    // A drive root already ends in a backslash, and a second one would show up in the recorded
    // rename.
    if (path.back() != '\\') path += '\\';
    return path.append(name);
  }

  FakeFileSystem& files_;
  std::string path_;  // as opened
  std::uint64_t order_;
  std::shared_ptr<std::size_t> open_;
};

// The limit is tested before the object is made, because its constructor raises the count. The
// highest count is taken afterwards, so it includes this folder.
std::unique_ptr<platform::Folder> FakeFileSystem::OpenCounted(const std::string& where) {
  if (*open_folders_ >= open_folder_limit_) return nullptr;
  const Entry* entry = Find(where);
  if (!entry || !entry->is_folder) return nullptr;
  auto folder = std::make_unique<OpenedFolder>(*this, where, entry->order, open_folders_);
  most_open_folders_ = std::max(most_open_folders_, *open_folders_);
  return folder;
}

std::unique_ptr<platform::Folder> FakeFileSystem::OpenFolder(const std::string& folder) {
  // The folder the scan's lines name: "C:" is listed as "C:\\", the root,
  // since its lines read "C:\\name" (not the drive's current folder).
  const std::string where = Normalize(folder.empty() ? current_folder_ : folder + "\\");
  if (!FolderExists(where) || unlistable_.count(Key(where)) != 0) return nullptr;
  return OpenCounted(where);
}

// Explains a refusal by OpenFolder from the state at the time of asking. Call it before other
// folders are opened or closed, or the limit may be judged differently. A folder that exists, may
// be listed and is within the limit is reported as a plain failure.
platform::FolderProblem FakeFileSystem::FolderProblemOf(const std::string& folder) {
  const std::string where = Normalize(folder.empty() ? current_folder_ : folder + "\\");
  if (unlistable_.count(Key(where)) != 0) return platform::FolderProblem::kNotPermitted;
  if (FolderExists(where)) {
    return *open_folders_ >= open_folder_limit_ ? platform::FolderProblem::kOutOfDescriptors
                                                : platform::FolderProblem::kFailed;
  }
  return FileExists(where) ? platform::FolderProblem::kNotAFolder
                           : platform::FolderProblem::kMissing;
}

std::optional<platform::FolderIdentity> FakeFileSystem::IdentityOf(const std::string& folder) {
  const Entry* entry = Find(folder.empty() ? current_folder_ : folder);
  if (!entry || !entry->is_folder) return std::nullopt;
  // The same pair that an opened folder gives, so the two can be compared.
  return platform::FolderIdentity{1, entry->order};
}

std::vector<std::string> FakeFileSystem::SubfoldersIn(const std::string& where) const {
  return NamesIn(where, [](const Entry& entry) {
    return entry.is_folder && !entry.attributes.hidden && !entry.attributes.system;
  });
}

std::vector<std::string> FakeFileSystem::PlainFilesIn(const std::string& where) const {
  std::vector<std::string> names;
  for (const std::string& name : FileNamesIn(where)) {
    // The name was just listed from this folder, so the entry is there. The doubled backslash that
    // results for a drive root is removed when the path is normalized.
    const Entry& entry = *Find(where + "\\" + name);
    // A name with a line break could not stand in a line of the list.
    if (name.find_first_of("\r\n") != std::string::npos) continue;
    if (!entry.attributes.hidden && !entry.attributes.system) names.push_back(name);
  }
  return names;
}

// Checks in a fixed order, and the first that applies decides the result: a missing source is
// reported as missing even if a fault was set for it. Each outcome is recorded, failures too, with
// both paths as the caller spelled them.
platform::RenameResult FakeFileSystem::RenameNoReplace(const std::string& from,
                                                       const std::string& to) {
  using platform::RenameResult;
  // The hook is taken out before it is called, so it runs once, and a rename made from inside it
  // does not start it again. It runs before the lookups, so they see whatever it changed.
  if (before_first_rename_) std::exchange(before_first_rename_, nullptr)();
  const std::string from_key = Key(from);
  const std::string to_key = Key(to);
  const auto record = [&](RenameResult result) {
    renames_.push_back({from, to, result == RenameResult::kRenamed});
    return result;
  };
  const auto source = entries_.find(from_key);
  if (source == entries_.end()) return record(RenameResult::kSourceMissing);
  if (failing_renames_.count(from_key)) return record(RenameResult::kNotPermitted);
  // The target's folder has to exist already; a rename does not make it.
  if (to_key.empty() || !FolderExists(Normalize(to).substr(0, ParentKey(to_key).size()))) {
    return record(RenameResult::kFailed);
  }
  if (from_key == to_key) {  // the same file: only the letter case changes
    source->second.stored_path = Normalize(to);
    return record(RenameResult::kRenamed);
  }
  // Comes after the test for equal keys, since a change of letter case alone would otherwise find
  // its own entry as the obstacle.
  if (entries_.count(to_key)) return record(RenameResult::kTargetExists);
  // A folder cannot go below itself, as from "c:\a" to "c:\a\b". The added backslash keeps "c:\ab"
  // out of this.
  if (to_key.rfind(from_key + "\\", 0) == 0) return record(RenameResult::kFailed);

  RenameEntries(from, to);
  return record(RenameResult::kRenamed);
}

void FakeFileSystem::RenameEntries(const std::string& from, const std::string& to) {
  // Move the entry and, for a folder, everything below it.
  const std::string from_key = Key(from);
  const std::string to_key = Key(to);
  const auto source = entries_.find(from_key);
  if (source == entries_.end()) return;
  const std::string from_stored = source->second.stored_path;
  const std::string to_stored = Normalize(to);
  // Collected first and put back after the loop, so that the loop cannot meet an entry again under
  // its new key.
  std::vector<std::pair<std::string, Entry>> moved;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->first == from_key || it->first.rfind(from_key + "\\", 0) == 0) {
      Entry entry = it->second;
      // Swaps the leading part and keeps the rest: with "c:\a" moved to "c:\xyz", the entry
      // "c:\a\b.mp3" becomes "c:\xyz\b.mp3". The order number goes with it, so a folder keeps its
      // identity and a file its place in listings.
      entry.stored_path = to_stored + entry.stored_path.substr(from_stored.size());
      moved.emplace_back(to_key + it->first.substr(from_key.size()), std::move(entry));
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [key, entry] : moved) entries_[key] = std::move(entry);
}

bool FakeFileSystem::RemoveFile(const std::string& path) {
  const auto entry = entries_.find(Key(path));
  // A folder is refused, since erasing its entry alone would leave its children without a parent.
  if (entry == entries_.end() || entry->second.is_folder) return false;
  entries_.erase(entry);
  return true;
}

bool FakeFileSystem::MakeFolders(const std::string& folder) {
  AddFolder(folder);  // leaves an existing entry as it is
  const auto made = entries_.find(Key(folder));
  // False when a file already has the name.
  return made != entries_.end() && made->second.is_folder;
}

std::optional<std::string> FakeFileSystem::VersionOf(const std::string& path) {
  const auto found = entries_.find(Key(path));
  if (found == entries_.end() || found->second.is_folder) return std::nullopt;
  // A file of 5 bytes with order number 12 has the version "5:12". Appending to it or adding it
  // again changes that. A folder has no version.
  return std::to_string(found->second.content.size()) + ':' + std::to_string(found->second.order);
}

bool FakeFileSystem::IsProgramFolder(const std::string& folder) {
  return program_folders_.count(Key(folder)) != 0;
}

// Null means that the folder is held already, by this process or, as set by a test, elsewhere. A
// missing folder gives a lock that guards nothing, so a caller is not told that someone else holds
// it.
std::unique_ptr<platform::FolderLock> FakeFileSystem::TryLockFolder(const std::string& folder) {
  class Lock : public platform::FolderLock {
   public:
    Lock(std::shared_ptr<std::set<std::string>> held, std::string key)
        : held_(std::move(held)), key_(std::move(key)) {}
    ~Lock() override {
      if (held_) held_->erase(key_);
    }

   private:
    // Shared with the file system, so the release still has a set to work on if the file system is
    // gone first.
    std::shared_ptr<std::set<std::string>> held_;  // null: guards nothing
    std::string key_;
  };
  const std::string key = Key(folder.empty() ? current_folder_ : folder);
  if (!FolderExists(key)) return std::make_unique<Lock>(nullptr, "");
  // The test for a lock held elsewhere comes first, so a refusal for that reason does not leave
  // the key behind in the set. The insertion fails when the key is there already, so test and
  // claim are one step.
  if (locked_elsewhere_.count(key) || !locked_here_->insert(key).second) return nullptr;
  return std::make_unique<Lock>(locked_here_, key);
}

platform::StandingKind FakeFileSystem::StandingAt(const std::string& path) {
  const Entry* entry = Find(path);
  if (!entry) return platform::StandingKind::kNothing;
  // Asked first, because a link is stored as a file with a mark and would otherwise pass for a
  // plain one.
  if (entry->is_link) return platform::StandingKind::kLink;
  if (entry->is_folder) return platform::StandingKind::kFolder;
  const FileAttributes& a = entry->attributes;
  // Hidden and system files count as read-only here too.
  if (a.hidden || a.system || a.read_only) return platform::StandingKind::kReadOnlyFile;
  return platform::StandingKind::kFile;
}

std::unique_ptr<platform::FileReader> FakeFileSystem::OpenToRead(const std::string& path,
                                                                 platform::LinkAtName link) {
  class Reader : public platform::FileReader {
   public:
    // Holds a copy of the content, so a write or removal after the opening does not change what is
    // read.
    explicit Reader(std::string content) : content_(std::move(content)) {}
    std::uint64_t SizeWhenOpened() override { return content_.size(); }
    std::size_t Read(char* buffer, std::size_t size) override {
      // Copies at most what is left, so the position cannot pass the end, and a read there gives
      // 0.
      const std::size_t n = content_.copy(buffer, size, at_);
      at_ += n;
      return n;
    }

   private:
    std::string content_;
    std::size_t at_ = 0;
  };
  const Entry* entry = Find(path);
  if (!entry || entry->is_folder || failing_reads_.count(Key(path))) {
    throw platform::FileError(platform::FileOperation::kOpen, path, "cannot open");
  }
  if (entry->is_link && link == platform::LinkAtName::kRefuse) {
    throw platform::FileError(platform::FileOperation::kOpen, path, "a link");
  }
  return std::make_unique<Reader>(entry->content);
}

// The content goes straight into the temporary entry, as long as it is there.
class FakeFileSystem::NewFakeFile : public platform::NewFile {
 public:
  NewFakeFile(FakeFileSystem& files, std::string key) : files_(files), key_(std::move(key)) {}
  void Append(std::string_view bytes) override {
    // Looked up at each write instead of being kept, since the entry may be removed or renamed in
    // between. The write then fails and does not reach into an erased entry.
    const auto entry = files_.entries_.find(key_);
    if (entry == files_.entries_.end())
      throw platform::FileError(platform::FileOperation::kWrite, key_, "gone");
    entry->second.content.append(bytes);
  }
  // Nothing is left to do: each Append has already reached the entry.
  void Finish() override {}

 private:
  FakeFileSystem& files_;
  std::string key_;
};

platform::TemporaryFile FakeFileSystem::CreateTemporaryBeside(const std::string& path) {
  const std::string key = Key(path);
  const std::string parent = ParentKey(key);
  if (key.empty() || !entries_.count(parent) || !entries_.at(parent).is_folder) {
    throw platform::FileError(platform::FileOperation::kCreate, path, "folder missing");
  }
  // The fault is set on the final path, so a test need not know the temporary name.
  if (failing_writes_.count(key))
    throw platform::FileError(platform::FileOperation::kCreate, path, "injected fault");
  const std::string folder = Normalize(path).substr(0, parent.size());
  // Tries one name after another until a free one turns up, so leftovers of earlier saves are not
  // overwritten.
  for (int attempt = 0;; ++attempt) {
    const std::string temporary =
        folder + "\\" + platform::SaveTemporaryName<std::string>(4242, attempt);
    if (Find(temporary)) continue;
    // Hidden, so that a folder listed during a save does not offer it as a file to rename.
    AddFile(temporary, "", kHidden);
    return {temporary, std::make_unique<NewFakeFile>(*this, Key(temporary))};
  }
}

void FakeFileSystem::MoveOver(const std::string& temporary, const std::string& path) {
  const auto from = entries_.find(Key(temporary));
  if (from == entries_.end())
    throw platform::FileError(platform::FileOperation::kCreate, path, "temporary file gone");
  Entry moved = std::move(from->second);
  // Taken out before the target is looked up, so for a moment the content lives only in the local
  // variable and must be stored by one of the two branches below.
  entries_.erase(from);
  // The temporary file was hidden; the finished one must not be.
  moved.attributes = {};
  const auto existing = entries_.find(Key(path));
  if (existing != entries_.end()) {
    // The stored name keeps its letter case.
    moved.stored_path = existing->second.stored_path;
    // The replaced file keeps its place in listings as well.
    moved.order = existing->second.order;
    existing->second = std::move(moved);
  } else {
    moved.stored_path = Normalize(path);
    entries_[Key(path)] = std::move(moved);
  }
  // Records finished saves only, with the path as the caller spelled it. A temporary file that is
  // never moved over its target does not count as written.
  written_paths_.push_back(path);
}

// Compares the prefix with its letter case. Hidden files are included, so temporary files left by
// a save can be found; links and folders are not. An empty prefix matches every name.
std::vector<std::string> FakeFileSystem::FilesBeside(const std::string& path,
                                                     std::string_view prefix) {
  const std::string key = Key(path);
  const std::string folder = Normalize(path).substr(0, ParentKey(key).size());
  std::vector<std::string> paths;
  for (const std::string& name :
       NamesIn(folder, [](const Entry& entry) { return !entry.is_folder && !entry.is_link; })) {
    if (name.compare(0, prefix.size(), prefix) == 0) paths.push_back(folder + "\\" + name);
  }
  return paths;
}

// The content is what a reader gets when it may follow the link.
void FakeFileSystem::AddLink(const std::string& path, const std::string& content) {
  AddFile(path, content);
  entries_[Key(path)].is_link = true;
}

}  // namespace zuleko::testing
