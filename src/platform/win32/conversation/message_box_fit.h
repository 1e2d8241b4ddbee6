// Whether a question can be asked in a plain message box. A message box grows
// with its text and has no scroll bar: a long list pushes its buttons off the
// screen, and beyond some tens of thousands of characters the box is not
// shown at all.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_MESSAGE_BOX_FIT_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_MESSAGE_BOX_FIT_H_

#include <windows.h>

#include <string_view>

namespace zuleko::platform {

enum class LineWrapping { kAllowed, kNone };

// True when the text fits a message box on this work area with room to
// spare: it is short, and set in the message box's font, its lines wrapped
// at a fifth of the work area's width (narrower than any message box wraps)
// take at most three quarters of the work area's height. With kNone, no line
// may need wrapping at all.
bool FitsInMessageBox(std::wstring_view text, const RECT& work_area,
                      LineWrapping wrapping = LineWrapping::kAllowed);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_MESSAGE_BOX_FIT_H_
