// The Windows side of the seam speaks UTF-16; the program speaks CP1251.
// Converting through the program's own codec, never through the user's code
// page, makes the program behave the same on a Russian and an English
// Windows, and a name without an exact CP1251 form is refused, never
// best-fitted to another character.
#ifndef ZULEKO_PLATFORM_WIN32_WIDE_TEXT_H_
#define ZULEKO_PLATFORM_WIN32_WIDE_TEXT_H_

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace zuleko::platform {

// CP1251 -> UTF-16: always exact.
std::wstring Wide(std::string_view cp1251);

// UTF-16 -> CP1251: exact or nothing.
std::optional<std::string> Narrow(std::wstring_view wide);

// The same UTF-16 text in the type the core's splitter takes.
std::u16string Utf16(std::wstring_view wide);

// The system's description of an error code, for a report; never empty.
std::string SystemErrorText(DWORD error);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_WIDE_TEXT_H_
