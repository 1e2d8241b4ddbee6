// The file system on Linux and other POSIX systems: names on disk are UTF-8,
// paths arrive as CP1251 and go to the system as UTF-8 (always exact in that
// direction); names come back only when they have an exact CP1251 form.
#ifndef ZULEKO_PLATFORM_POSIX_FILES_POSIX_FILE_SYSTEM_H_
#define ZULEKO_PLATFORM_POSIX_FILES_POSIX_FILE_SYSTEM_H_

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "platform/posix/files/no_replace_move.h"
#include "platform/posix/search_path.h"

namespace zuleko::platform {

// The folders of installed programs known by their identity on disk, so that
// a walk recognises one whatever path led to it. Found once, when first asked.
class InstalledProgramFolders {
 public:
  explicit InstalledProgramFolders(std::string search_path)
      : search_path_(std::move(search_path)) {}
  bool Holds(const struct stat& folder);

 private:
  std::string search_path_;  // the PATH variable, whose folders hold programs
  std::optional<std::set<std::pair<dev_t, ino_t>>> identities_;
};

class PosixFileSystem : public FileSystem {
 public:
  // `search_path`: the PATH variable, whose folders hold installed programs.
  explicit PosixFileSystem(std::string search_path = ProcessSearchPath())
      : search_path_(std::move(search_path)),
        program_folders_(std::make_shared<InstalledProgramFolders>(search_path_)) {}

  const text::PathSyntax& Syntax() const override { return syntax_; }
  const PlatformTraits& Traits() const override { return traits_; }
  std::optional<std::string> OwnPath() override;
  std::vector<std::string> OwnWordFiles() override;
  std::optional<std::string> CacheFolder() override;
  bool MakeFolders(const std::string& folder) override;
  std::optional<std::string> VersionOf(const std::string& path) override;
  std::optional<std::string> CurrentFolder() override;
  EntryKind Probe(const std::string& path) override;
  std::unique_ptr<Folder> OpenFolder(const std::string& folder) override;
  FolderProblem FolderProblemOf(const std::string& folder) override;
  std::optional<FolderIdentity> IdentityOf(const std::string& folder) override;
  bool IsProgramFolder(const std::string& folder) override;
  RenameResult RenameNoReplace(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& path) override;
  std::unique_ptr<FolderLock> TryLockFolder(const std::string& folder) override;
  StandingKind StandingAt(const std::string& path) override;
  std::unique_ptr<FileReader> OpenToRead(const std::string& path, LinkAtName link) override;
  TemporaryFile CreateTemporaryBeside(const std::string& path) override;
  void MoveOver(const std::string& temporary, const std::string& path) override;
  std::vector<std::string> FilesBeside(const std::string& path, std::string_view prefix) override;

 private:
  text::PathSyntax syntax_ = text::PathSyntax::Posix();
  // Names heed letter case and keep blanks at their ends; the system keeps
  // its Russian dictionary with the others (Debian: hunspell-ru).
  PlatformTraits traits_{/*names_ignore_case=*/false,
                         /*paths_exactly_as_given=*/true,
                         /*dictionary_folder=*/"/usr/share/hunspell",
                         /*english_word_list=*/"/usr/share/dict/american-english"};
  // Shared with the folders opened, which may outlive this object: it
  // remembers what each file system offers.
  std::shared_ptr<NoReplaceMover> mover_ = std::make_shared<NoReplaceMover>();
  std::string search_path_;
  std::shared_ptr<InstalledProgramFolders> program_folders_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_FILES_POSIX_FILE_SYSTEM_H_
