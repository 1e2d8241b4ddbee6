// The platform on Linux and other POSIX systems: UTF-8 names on disk, boxes
// shown by the presenter the run was started with.
#ifndef ZULEKO_PLATFORM_POSIX_POSIX_PLATFORM_H_
#define ZULEKO_PLATFORM_POSIX_POSIX_PLATFORM_H_

#include <iosfwd>
#include <memory>

#include "platform/platform.h"
#include "platform/posix/box_presenter.h"
#include "platform/posix/no_replace_move.h"
#include "platform/posix/terminal_boxes.h"

namespace zuleko::platform {

class PosixPlatform : public Platform {
 public:
  // Every box, the report of an unexpected error included, goes to `boxes`.
  explicit PosixPlatform(std::unique_ptr<BoxPresenter> boxes);
  // Boxes on a terminal (TerminalBoxes) with these streams.
  PosixPlatform(std::istream& in, std::ostream& out, std::ostream& err);

  const text::PathSyntax& Syntax() const override { return syntax_; }
  // Names heed letter case; an option is only ever an option, "/work" too.
  PlatformTraits Traits() const override { return {false, false}; }
  bool ShowBox(const std::string& text, const std::string& caption, BoxKind kind) override;
  std::optional<std::string> OwnPath() override;
  std::optional<std::string> CurrentFolder() override;
  bool FolderExists(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  std::vector<std::string> ListPlainFiles(const std::string& folder) override;
  bool RenameNoReplace(const std::string& from, const std::string& to) override;
  std::unique_ptr<FolderLock> TryLockFolder(const std::string& folder) override;
  std::string ReadWholeFile(const std::string& path) override;
  void WriteWholeFile(const std::string& path, const std::string& bytes) override;
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& description) override;

 private:
  text::PathSyntax syntax_ = text::PathSyntax::Posix();
  std::unique_ptr<BoxPresenter> boxes_;
  NoReplaceMover mover_;  // remembers what each file system offers
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_POSIX_PLATFORM_H_
