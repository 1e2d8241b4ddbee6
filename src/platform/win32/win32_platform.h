// The platform on Windows: the wide (UTF-16) system calls behind every
// service, real message boxes, the help texts from the string table.
#ifndef ZULEKO_PLATFORM_WIN32_WIN32_PLATFORM_H_
#define ZULEKO_PLATFORM_WIN32_WIN32_PLATFORM_H_

#include <windows.h>

#include "platform/platform.h"

namespace zuleko::platform {

class Win32Platform : public Platform {
 public:
  // `resources` is the module that holds the help texts' string table and the
  // question dialog's template: the program itself, or its file loaded as
  // data by a test.
  explicit Win32Platform(HMODULE resources) : resources_(resources) {}

  const text::PathSyntax& Syntax() const override { return syntax_; }
  const PlatformTraits& Traits() const override { return traits_; }
  bool ShowBox(const std::string& text, const std::string& caption, BoxKind kind) override;
  // A program without a console has nowhere to print.
  void Print(const std::string&) override {}
  // Says nothing when every move was made (nor after the answer No); else
  // one box with the summary and each move not made, or the scrolling
  // dialog when they do not fit one.
  void ReportOutcome(const std::string& summary, const std::vector<std::string>& failures,
                     const std::string& caption) override;
  std::optional<std::string> OwnPath() override;
  std::optional<std::string> CurrentFolder() override;
  bool FolderExists(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  std::vector<std::string> ListPlainFiles(const std::string& folder) override;
  // The user chooses where the program lives; no folder is refused.
  bool IsProgramFolder(const std::string&) override { return false; }
  RenameResult RenameNoReplace(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& path) override;
  std::unique_ptr<FolderLock> TryLockFolder(const std::string& folder) override;
  std::string ReadWholeFile(const std::string& path) override;
  void WriteWholeFile(const std::string& path, const std::string& bytes) override;
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& text, const std::string& caption) override;

 private:
  text::PathSyntax syntax_ = text::PathSyntax::Windows();
  // Names ignore letter case and options may be paths too; the program
  // keeps its own conventions (exit codes 0 and 1), not those of a
  // command-line tool. A path that names nothing is reported: started from a
  // shortcut, the current folder is the program's or the system's, never
  // one the user chose.
  PlatformTraits traits_{/*names_ignore_case=*/true, /*options_may_name_paths=*/true,
                         /*paths_exactly_as_given=*/false, /*command_line_tool=*/false,
                         /*unnamed_paths_reported=*/true};
  HMODULE resources_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_WIN32_PLATFORM_H_
