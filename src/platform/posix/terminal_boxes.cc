/*
 * Prints each box as lines and, for a question only, waits for one typed line and judges it; the
 * other kinds return false without reading any input.
 */
#include "platform/posix/terminal_boxes.h"

#include <istream>
#include <optional>
#include <ostream>

#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::platform {

bool IsYesAnswer(const std::string& line) {
  // Letter case is folded in CP1251, so an answer with no form in that encoding counts as No.
  const std::optional<std::string> answer = text::Utf8ToCp1251(text::TrimControlBytes(line));
  if (!answer) return false;
  const std::string lowered = text::LowerCase(*answer);
  for (const char* yes : {"y", "yes", "д", "да"}) {
    if (lowered == text::Cp1251FromUtf8Literal(yes)) return true;
  }
  return false;
}

bool TerminalBoxes::Show(const BoxMessage& message) {
  const bool to_error_stream = message.kind == BoxKind::kWarning || message.kind == BoxKind::kError;
  WriteBoxAsLines(to_error_stream ? err_ : out_, message);
  if (message.kind != BoxKind::kQuestion) return false;
  std::string line;
  if (!std::getline(in_, line)) return false;  // no answer is No
  return IsYesAnswer(line);
}

}  // namespace zuleko::platform
