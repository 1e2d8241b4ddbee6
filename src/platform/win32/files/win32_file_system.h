// The file system on Windows: the wide (UTF-16) system calls behind every
// service, paths converted exactly from CP1251, names given back only when
// they have an exact CP1251 form.
#ifndef ZULEKO_PLATFORM_WIN32_FILES_WIN32_FILE_SYSTEM_H_
#define ZULEKO_PLATFORM_WIN32_FILES_WIN32_FILE_SYSTEM_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace zuleko::platform {

class Win32FileSystem : public FileSystem {
 public:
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
  // The user chooses where the program lives; no folder is refused.
  bool IsProgramFolder(const std::string&) override { return false; }
  RenameResult RenameNoReplace(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& path) override;
  std::unique_ptr<FolderLock> TryLockFolder(const std::string& folder) override;
  StandingKind StandingAt(const std::string& path) override;
  std::unique_ptr<FileReader> OpenToRead(const std::string& path, LinkAtName link) override;
  TemporaryFile CreateTemporaryBeside(const std::string& path) override;
  void MoveOver(const std::string& temporary, const std::string& path) override;
  std::vector<std::string> FilesBeside(const std::string& path, std::string_view prefix) override;

 private:
  text::PathSyntax syntax_ = text::PathSyntax::Windows();
  // Names ignore letter case; blanks at their ends are not kept.
  PlatformTraits traits_{/*names_ignore_case=*/true, /*paths_exactly_as_given=*/false};
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_FILES_WIN32_FILE_SYSTEM_H_
