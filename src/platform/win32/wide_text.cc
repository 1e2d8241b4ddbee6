/*
 * Carries text between the program's CP1251 and the system's UTF-16 through the codec in
 * text/cp1251.h, system error descriptions included.
 */
#include "platform/win32/wide_text.h"

#include "text/cp1251.h"

namespace zuleko::platform {

std::wstring Wide(std::string_view cp1251) {
  const std::u16string utf16 = text::Cp1251ToUtf16(cp1251);
  // wchar_t has 16 bits on Windows, so the units copy one to one.
  return std::wstring(utf16.begin(), utf16.end());
}

std::optional<std::string> Narrow(std::wstring_view wide) {
  return text::Utf16ToCp1251(Utf16(wide));
}

std::u16string Utf16(std::wstring_view wide) { return std::u16string(wide.begin(), wide.end()); }

std::string SystemErrorText(DWORD error) {
  wchar_t buffer[512];
  // On failure the length is 0, so the unset buffer is never read and the code alone is returned.
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, buffer, sizeof buffer / sizeof buffer[0], nullptr);
  // Trimmed so the code can follow on one line: on an English Windows, error 5 gives "Access is
  // denied (5)".
  while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' ||
                        buffer[length - 1] == L' ' || buffer[length - 1] == L'.')) {
    --length;
  }
  const std::string code = "(" + std::to_string(error) + ")";
  // A description in a language CP1251 cannot hold is left out; the code stays.
  const std::optional<std::string> description = Narrow(std::wstring_view(buffer, length));
  return description && !description->empty() ? *description + " " + code : code;
}

}  // namespace zuleko::platform
