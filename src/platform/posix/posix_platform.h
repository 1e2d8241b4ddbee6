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
  // Every box, the outcome of a run and the report of an unexpected error
  // go to `boxes`; printed text goes to `out`, made safe for a terminal when
  // `out_is_terminal`.
  PosixPlatform(std::unique_ptr<BoxPresenter> boxes, std::ostream& out, bool out_is_terminal);
  // Boxes on a terminal (TerminalBoxes) with these streams.
  PosixPlatform(std::istream& in, std::ostream& out, std::ostream& err);

  const text::PathSyntax& Syntax() const override { return syntax_; }
  const PlatformTraits& Traits() const override { return traits_; }
  bool ShowBox(const std::string& text, const std::string& caption, BoxKind kind) override;
  void Print(const std::string& text) override;
  bool AskToRename(const RenameQuestion& question) override;
  void ReportOutcome(const std::string& summary, const std::vector<std::string>& failures) override;
  std::optional<std::string> OwnPath() override;
  std::optional<std::string> CurrentFolder() override;
  bool FolderExists(const std::string& path) override;
  bool FileExists(const std::string& path) override;
  std::vector<std::string> ListPlainFiles(const std::string& folder) override;
  bool IsProgramFolder(const std::string& folder) override;
  RenameResult RenameNoReplace(const std::string& from, const std::string& to) override;
  bool RemoveFile(const std::string& path) override;
  std::unique_ptr<FolderLock> TryLockFolder(const std::string& folder) override;
  std::string ReadWholeFile(const std::string& path) override;
  void WriteWholeFile(const std::string& path, const std::string& bytes) override;
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& text, const std::string& caption) override;

 private:
  text::PathSyntax syntax_ = text::PathSyntax::Posix();
  // Names heed letter case and keep blanks at their ends; the program
  // behaves as a command-line tool of this system and takes the system's
  // Russian dictionary (Debian: hunspell-ru).
  PlatformTraits traits_{/*names_ignore_case=*/false, /*options_may_name_paths=*/false,
                         /*paths_exactly_as_given=*/true, /*command_line_tool=*/true,
                         /*dictionary_folder=*/"/usr/share/hunspell"};
  // A letter-case change on a file system that ignores case, through a
  // free in-between name; false with errno set when the move did not happen.
  bool MoveCaseAware(const std::string& from, const std::string& to);

  std::unique_ptr<BoxPresenter> boxes_;
  std::ostream& out_;
  bool out_is_terminal_;
  NoReplaceMover mover_;  // remembers what each file system offers
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_POSIX_PLATFORM_H_
