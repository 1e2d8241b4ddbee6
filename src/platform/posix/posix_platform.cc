#include "platform/posix/posix_platform.h"

#include <unistd.h>

#include <utility>

#include "platform/embedded_help_texts.h"
#include "text/cp1251.h"

namespace zuleko::platform {

PosixPlatform::PosixPlatform(std::unique_ptr<BoxPresenter> boxes) : boxes_(std::move(boxes)) {}

PosixPlatform::PosixPlatform(std::istream& in, std::ostream& out, std::ostream& err)
    : PosixPlatform(std::make_unique<TerminalBoxes>(in, out, err)) {}

bool PosixPlatform::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  return boxes_->Show({text::Cp1251ToUtf8(caption), BoxTextFromCp1251(text), kind});
}

bool PosixPlatform::AskToRename(const RenameQuestion& question) {
  return boxes_->Confirm(ConfirmationFromCp1251(question));
}

void PosixPlatform::ReportOutcome(const std::string& summary,
                                  const std::vector<std::string>& failures) {
  OutcomeMessage outcome{text::Cp1251ToUtf8(summary), {}};
  outcome.failures.reserve(failures.size());
  for (const std::string& failure : failures)
    outcome.failures.push_back(text::Cp1251ToUtf8(failure));
  boxes_->ReportOutcome(outcome);
}

std::optional<std::string> PosixPlatform::OwnPath() {
  std::string buffer(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return std::nullopt;
  buffer.resize(static_cast<std::size_t>(length));
  return text::Utf8ToCp1251(buffer);
}

std::optional<std::string> PosixPlatform::CurrentFolder() {
  std::string buffer(4096, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return std::nullopt;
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
