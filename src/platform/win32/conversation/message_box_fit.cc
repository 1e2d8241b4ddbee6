#include "platform/win32/conversation/message_box_fit.h"

#include <algorithm>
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

bool FitsInMessageBox(std::wstring_view text, const RECT& work_area, LineWrapping wrapping) {
  if (text.size() > kMostCharacters) return false;
  const LONG area_width = work_area.right - work_area.left;
  const LONG most_height = (work_area.bottom - work_area.top) * 3 / 4;
  // Narrower than message boxes wrap their text (about 280 pixels on a
  // 1280-pixel screen under Wine, wider on Windows), so that a box this
  // measure lets through fits wherever it is shown.
  const LONG wrap_width = std::max<LONG>(1, area_width / 5);
  const Font font = MessageBoxFont();
  const ScreenContext screen(GetDC(nullptr));
  // Whatever cannot be measured counts as too large: the dialog shows any text.
  if (!font || !screen) return false;
  const HGDIOBJ previous = SelectObject(screen.get(), font.get());
  TEXTMETRICW metrics{};
  bool fits = GetTextMetricsW(screen.get(), &metrics) != 0;
  const LONG row_height = metrics.tmHeight + metrics.tmExternalLeading;
  // Each line wraps into as many rows as its width needs: message boxes
  // break a word longer than a row (a path) where it reaches the edge.
  LONG height = 0;
  for (std::size_t start = 0; fits && start < text.size();) {
    std::size_t end = text.find(L"\r\n", start);
    if (end == std::wstring_view::npos) end = text.size();
    SIZE line{};
    fits = GetTextExtentPoint32W(screen.get(), text.data() + start, static_cast<int>(end - start),
                                 &line) != 0;
    const LONG rows = std::max<LONG>(1, (line.cx + wrap_width - 1) / wrap_width);
    height += row_height * rows;
    fits = fits && height <= most_height && (rows == 1 || wrapping == LineWrapping::kAllowed);
    start = end + 2;
  }
  SelectObject(screen.get(), previous);
  return fits;
}

}  // namespace zuleko::platform
