// Text shown to a user that may hold anything: every byte made visible.
#ifndef ZULEKO_TEXT_READABLE_TEXT_H_
#define ZULEKO_TEXT_READABLE_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "text/text_encodings.h"

namespace zuleko::text {

// `bytes` (in `encoding`: kCp1251 or kUtf8) as CP1251 a user can read on one
// line: control bytes and bytes that are no text in that encoding written as
// "<00>", characters the code page lacks as "<U+00E9>", everything else as
// it is. Cut after `width` bytes of rendering, with "..." (one character)
// after the cut.
std::string ReadableText(std::string_view bytes, TextEncoding encoding, std::size_t width);

// Whether a byte is a control character that no name or line may hold: the
// C0 controls but the tab, and DEL.
inline bool IsControlByte(unsigned char byte) {
  return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

}  // namespace zuleko::text

#endif  // ZULEKO_TEXT_READABLE_TEXT_H_
