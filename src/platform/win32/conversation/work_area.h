// Where on the screen a window of the program may go.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_WORK_AREA_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_WORK_AREA_H_

#include <windows.h>

namespace zuleko::platform {

// The work area (the screen without the taskbar and docked bars) of the
// monitor the mouse pointer is on: where the user has just pointed at the
// files.
RECT WorkArea();

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_WORK_AREA_H_
