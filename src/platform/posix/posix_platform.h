// The platform on Linux and other POSIX systems: UTF-8 names on disk, boxes
// written to a terminal.
#ifndef ZULEKO_PLATFORM_POSIX_POSIX_PLATFORM_H_
#define ZULEKO_PLATFORM_POSIX_POSIX_PLATFORM_H_

#include <iosfwd>

#include "platform/platform.h"

namespace zuleko::platform {

class PosixPlatform : public Platform {
 public:
  // Information and question boxes go to `out`, warnings and errors to
  // `err`; a question reads its answer as one line from `in`.
  PosixPlatform(std::istream& in, std::ostream& out, std::ostream& err);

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
  void ReportUnexpectedError(const std::string& description) override;

 private:
  text::PathSyntax syntax_ = text::PathSyntax::Posix();
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
};

// The answers that count as Yes to a question on a terminal: "y", "yes", "д"
// and "да", in any letter case. `line` is UTF-8 as typed.
bool IsYesAnswer(const std::string& line);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_POSIX_PLATFORM_H_
