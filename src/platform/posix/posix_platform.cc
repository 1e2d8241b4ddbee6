#include "platform/posix/posix_platform.h"

#include <unistd.h>

#include <istream>
#include <ostream>

#include "platform/embedded_help_texts.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::platform {
namespace {

// A box's text for a terminal: UTF-8, CR LF shown as a line break, and the
// box closed by a final line break.
std::string TerminalText(const std::string& cp1251) {
  std::string text = text::Cp1251ToUtf8(cp1251);
  std::string out;
  out.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  if (out.empty() || out.back() != '\n') out += '\n';
  return out;
}

}  // namespace

PosixPlatform::PosixPlatform(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

bool IsYesAnswer(const std::string& line) {
  const std::optional<std::string> answer = text::Utf8ToCp1251(text::TrimControlBytes(line));
  if (!answer) return false;
  const std::string lowered = text::LowerCase(*answer);
  for (const char* yes : {"y", "yes", "д", "да"}) {
    if (lowered == text::Cp1251FromUtf8Literal(yes)) return true;
  }
  return false;
}

bool PosixPlatform::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  const bool to_error_stream = kind == BoxKind::kWarning || kind == BoxKind::kError;
  std::ostream& stream = to_error_stream ? err_ : out_;
  stream << text::Cp1251ToUtf8(caption) << '\n' << TerminalText(text) << std::flush;
  if (kind != BoxKind::kQuestion) return false;
  std::string line;
  if (!std::getline(in_, line)) return false;  // no answer is No
  return IsYesAnswer(line);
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

void PosixPlatform::ReportUnexpectedError(const std::string& description) {
  err_ << "ZuLeKo v0.2\nНепредвиденная ошибка: " << text::Cp1251ToUtf8(description) << '\n'
       << std::flush;
}

}  // namespace zuleko::platform
