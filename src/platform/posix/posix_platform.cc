/*
 * Carries the program's CP1251 texts and paths over to UTF-8 for the box presenter, the output
 * stream and the system, and brings paths from the system back to CP1251. Boxes, rename questions,
 * outcomes and unexpected errors go through the one presenter the object owns, while printed text
 * goes straight to the stream. A path that cannot be fetched or has no CP1251 form comes back as
 * an empty optional.
 */
#include "platform/posix/posix_platform.h"

#include <unistd.h>

#include <cstdlib>
#include <ostream>
#include <string_view>
#include <utility>

#include "platform/embedded_help_texts.h"
#include "text/cp1251.h"

namespace zuleko::platform {

PosixPlatform::PosixPlatform(std::unique_ptr<BoxPresenter> boxes, std::ostream& out,
                             bool out_is_terminal)
    : boxes_(std::move(boxes)), out_(out), out_is_terminal_(out_is_terminal) {}

PosixPlatform::PosixPlatform(std::istream& in, std::ostream& out, std::ostream& err)
    : PosixPlatform(std::make_unique<TerminalBoxes>(in, out, err), out, false) {}

bool PosixPlatform::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  return boxes_->Show({text::Cp1251ToUtf8(caption), BoxTextFromCp1251(text), kind});
}

void PosixPlatform::Print(const std::string& text) {
  const std::string lines = BoxTextFromCp1251(text);
  out_ << (out_is_terminal_ ? VisibleOnTerminal(lines, /*keep_tabs=*/false) : lines) << '\n'
       << std::flush;
}

bool PosixPlatform::AskToRename(const RenameQuestion& question) {
  return boxes_->Confirm(ConfirmationFromCp1251(question));
}

void PosixPlatform::ReportOutcome(const std::string& summary,
                                  const std::vector<std::string>& failures,
                                  const std::string& /*caption*/) {
  OutcomeMessage outcome{text::Cp1251ToUtf8(summary), {}};
  outcome.failures.reserve(failures.size());
  for (const std::string& failure : failures)
    outcome.failures.push_back(text::Cp1251ToUtf8(failure));
  boxes_->ReportOutcome(outcome);
}

bool PosixPlatform::IsProgramFolder(const std::string& folder) {
  const std::string native = text::Cp1251ToUtf8(folder);
  for (const char* system_root : {"/usr", "/bin", "/sbin", "/opt"}) {
    const std::string root = system_root;
    // The added slash makes the match end at a folder boundary: "/opt/tool" lies under "/opt", but
    // "/optical" does not.
    if (native == root || native.rfind(root + "/", 0) == 0) return true;
  }
  // Any folder the shell searches for commands holds programs.
  const char* search_path = std::getenv("PATH");
  std::string_view rest = search_path == nullptr ? "" : search_path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    // Compared as the system resolves them: the own folder comes resolved.
    const std::string entry(rest.substr(0, colon));
    // An entry that is empty or does not exist resolves to null and is passed over. The resolved
    // string is allocated by realpath, so it must be freed before either way out of this block.
    // Only the folder itself counts here, not those below it.
    if (char* resolved = realpath(entry.c_str(), nullptr)) {
      const bool same = native == resolved;
      std::free(resolved);
      if (same) return true;
    }
    // An empty rest ends the loop, so an empty entry after a final colon is never looked at.
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return false;
}

std::optional<std::string> PosixPlatform::OwnPath() {
  std::string buffer(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  // readlink cuts a long path short without an error and adds no terminator. A length of 4096 may
  // therefore be a truncated path and is refused; 4095 is the longest accepted.
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
  buffer.resize(static_cast<std::size_t>(length));
  return text::Utf8ToCp1251(buffer);
}

std::optional<std::string> PosixPlatform::CurrentFolder() {
  std::string buffer(4096, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return std::nullopt;
  // getcwd fails when path and terminator do not fit, so after success a zero byte is there to cut
  // at.
  buffer.resize(buffer.find('\0'));
  return text::Utf8ToCp1251(buffer);
}

std::string PosixPlatform::LoadHelpText(int id) {
  return text::Utf8ToCp1251(EmbeddedHelpText(id)).value_or(std::string());
}

void PosixPlatform::ReportUnexpectedError(const std::string& message, const std::string& caption) {
  // Through the same presenter as every other box: started from a file
  // manager, the user sees it as a dialog rather than never.
  boxes_->Show({text::Cp1251ToUtf8(caption), BoxTextFromCp1251(message), BoxKind::kError});
}

}  // namespace zuleko::platform
