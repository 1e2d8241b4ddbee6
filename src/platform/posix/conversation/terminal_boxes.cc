#include "platform/posix/conversation/terminal_boxes.h"

#include <istream>
#include <optional>
#include <ostream>

#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::platform {
namespace {

void AppendHexEscape(const char* prefix, unsigned char byte, std::string& out) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += prefix;
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

}  // namespace

std::string VisibleOnTerminal(std::string_view utf8, bool keep_tabs) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == '\\') {
      out += "\\\\";
    } else if (byte == '\n' || (byte == '\t' && keep_tabs)) {
      out += static_cast<char>(byte);
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendHexEscape("\\x", byte, out);
    } else if (byte == 0xC2 && i + 1 < utf8.size()) {
      // U+0080 to U+00BF: the C1 controls and the soft hyphen are escaped.
      const auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next <= 0x9F || next == 0xAD) {
        AppendHexEscape("\\u00", next, out);
      } else {
        out += utf8.substr(i, 2);
      }
      ++i;
    } else {
      out += static_cast<char>(byte);
    }
  }
  return out;
}

bool IsYesAnswer(const std::string& line) {
  const std::optional<std::string> answer = text::Utf8ToCp1251(text::TrimControlBytes(line));
  if (!answer) return false;
  const std::string lowered = text::LowerCase(*answer);
  for (const char* yes : {"y", "yes", "д", "да"}) {
    if (lowered == text::Cp1251FromUtf8Literal(yes)) return true;
  }
  return false;
}

std::ostream& TerminalBoxes::Write(Stream stream, std::string_view text, bool keep_tabs) {
  const bool terminal = stream == Stream::kOut ? terminals_.output : terminals_.error;
  std::ostream& target = stream == Stream::kOut ? out_ : err_;
  if (terminal) return target << VisibleOnTerminal(text, keep_tabs);
  return target << text;
}

std::optional<std::string> TerminalBoxes::ReadAnswer() {
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  return line;
}

bool TerminalBoxes::Show(const BoxMessage& message) {
  const bool to_error_stream = message.kind == BoxKind::kWarning || message.kind == BoxKind::kError;
  const Stream stream = to_error_stream ? Stream::kErr : Stream::kOut;
  // Only the help, in information boxes, is laid out with tabs; elsewhere a
  // tab may come from a name, where it must not pass for blanks.
  const bool keep_tabs = message.kind == BoxKind::kInformation;
  Write(stream, message.caption, keep_tabs) << '\n';
  Write(stream, message.text, keep_tabs) << '\n' << std::flush;
  if (message.kind != BoxKind::kQuestion) return false;
  const std::optional<std::string> answer = ReadAnswer();
  return answer && IsYesAnswer(*answer);  // no answer is No
}

bool TerminalBoxes::Ask(const QuestionMessage& question) {
  Write(Stream::kOut, question.caption, false) << '\n';
  Write(Stream::kOut, question.list_text, false) << '\n';
  Write(Stream::kOut, question.prompt, false) << std::flush;
  const std::optional<std::string> answer = ReadAnswer();
  // A terminal echoes the line typed; otherwise the prompt's line is ended
  // here, so that whatever follows starts on a line of its own.
  if (!answer || !terminals_.input) out_ << '\n' << std::flush;
  return answer && IsYesAnswer(*answer);
}

void TerminalBoxes::ReportOutcome(const OutcomeMessage& outcome) {
  for (const std::string& failure : outcome.failures) Write(Stream::kErr, failure, false) << '\n';
  err_ << std::flush;
  Write(Stream::kOut, outcome.summary, false) << '\n' << std::flush;
}

}  // namespace zuleko::platform
