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
  bool ShowBox(const std::string& text, const std::string& caption, BoxKind kind) override;
  std::optional<std::string> OwnPath() override;
  std::optional<std::string> CurrentFolder() override;
  bool FolderExists(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  std::vector<std::string> ListPlainFiles(const std::string& folder) override;
  bool RenameNoReplace(const std::string& from, const std::string& to) override;
  std::string ReadWholeFile(const std::string& path) override;
  void WriteWholeFile(const std::string& path, const std::string& bytes) override;
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& text, const std::string& caption) override;

 private:
  text::PathSyntax syntax_ = text::PathSyntax::Windows();
  HMODULE resources_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_WIN32_PLATFORM_H_
