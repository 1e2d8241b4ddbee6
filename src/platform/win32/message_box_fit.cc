#include "platform/win32/message_box_fit.h"

#include <memory>
#include <type_traits>

namespace zuleko::platform {
namespace {

// Far below the size at which a message box fails, and already more lines
// than a screen holds.
constexpr std::size_t kMostCharacters = 8 * 1024;

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

struct ScreenContextReleaser {
  void operator()(HDC context) const { ReleaseDC(nullptr, context); }
};
using ScreenContext = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenContextReleaser>;

Font MessageBoxFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
  return Font(CreateFontIndirectW(&metrics.lfMessageFont));
}

}  // namespace

bool FitsInMessageBox(std::wstring_view text, const RECT& work_area) {
  if (text.size() > kMostCharacters) return false;
  const LONG area_width = work_area.right - work_area.left;
  const LONG area_height = work_area.bottom - work_area.top;
  const Font font = MessageBoxFont();
  const ScreenContext screen(GetDC(nullptr));
  // Whatever cannot be measured counts as too large: the dialog shows any text.
  if (!font || !screen) return false;
  const HGDIOBJ previous = SelectObject(screen.get(), font.get());
  RECT bounds{0, 0, area_width / 4, 0};
  // DT_EDITCONTROL breaks a word longer than a line (a path) as message boxes
  // do; a line that still does not break shows in the width.
  const int height =
      DrawTextW(screen.get(), text.data(), static_cast<int>(text.size()), &bounds,
                DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(screen.get(), previous);
  return height > 0 && height <= area_height * 3 / 4 &&
         bounds.right - bounds.left <= area_width * 3 / 4;
}

}  // namespace zuleko::platform
