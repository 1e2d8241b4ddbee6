/*
 * Turns the program's CP1251 box text into LF-separated UTF-8 and writes boxes to a stream as
 * plain lines, where every question gets false.
 */
#include "platform/posix/box_presenter.h"

#include <ostream>

#include "text/cp1251.h"

namespace zuleko::platform {

std::string BoxTextFromCp1251(const std::string& cp1251) {
  const std::string utf8 = text::Cp1251ToUtf8(cp1251);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // Only a CR right before an LF goes; a lone one, even as the last byte, stays.
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    out += utf8[i];
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

void WriteBoxAsLines(std::ostream& stream, const BoxMessage& message) {
  stream << message.caption << '\n' << message.text << '\n' << std::flush;
}

bool ErrorStreamBoxes::Show(const BoxMessage& message) {
  WriteBoxAsLines(err_, message);
  return false;
}

}  // namespace zuleko::platform
