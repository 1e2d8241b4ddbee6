/*
 * Asks the pointer's monitor for its work area, else falls back to the primary one's.
 */
#include "platform/win32/conversation/work_area.h"

namespace zuleko::platform {

RECT WorkArea() {
  POINT pointer{};
  GetCursorPos(&pointer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTOPRIMARY), &monitor)) {
    return monitor.rcWork;
  }
  // The whole primary screen is the answer if the next call fails.
  RECT primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &primary, 0);
  return primary;
}

}  // namespace zuleko::platform
