// The conversation of the Windows platform: boxes, the question dialog,
// help texts, the error report.
#include "platform/win32/conversation/win32_conversation.h"

#include <array>

#include "platform/win32/conversation/message_box_fit.h"
#include "platform/win32/conversation/question_dialog.h"
#include "platform/win32/conversation/work_area.h"
#include "platform/win32/wide_text.h"
#include "text/cp1251.h"

namespace zuleko::platform {
namespace {

UINT BoxStyle(BoxKind kind) {
  switch (kind) {
    case BoxKind::kInformation:
      return MB_OK | MB_ICONINFORMATION;
    case BoxKind::kWarning:
      return MB_OK | MB_ICONWARNING;
    case BoxKind::kError:
      return MB_OK | MB_ICONERROR;
    case BoxKind::kQuestion:
      return MB_YESNO | MB_ICONQUESTION;
  }
  return MB_OK;
}

}  // namespace

bool Win32Conversation::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  const std::wstring wide_text = Wide(text);
  const std::wstring wide_caption = Wide(caption);
  // A question too long for a message box, whose buttons would go off the
  // screen, is asked in a dialog that scrolls; any other box is the
  // system's own.
  const RECT work_area = WorkArea();
  const INT_PTR button =
      kind == BoxKind::kQuestion && !FitsInMessageBox(wide_text, work_area)
          ? AskInQuestionDialog(resources_, wide_text, wide_caption, work_area)
          : MessageBoxW(nullptr, wide_text.c_str(), wide_caption.c_str(), BoxStyle(kind));
  // Both give 0 or -1 when nothing could be shown, and nobody answered.
  if (button <= 0) {
    const DWORD error = GetLastError();
    throw BoxError(caption, error != 0 ? SystemErrorText(error) : "the system showed nothing");
  }
  return kind == BoxKind::kQuestion && button == IDYES;
}

std::string Win32Conversation::LoadHelpText(int id) {
  // A buffer of 1,024 units: at most 1,023 characters of a text are shown.
  std::array<wchar_t, 1024> buffer{};
  const int length = LoadStringW(resources_, static_cast<UINT>(id), buffer.data(),
                                 static_cast<int>(buffer.size()));
  if (length <= 0) return {};
  return Narrow(std::wstring_view(buffer.data(), static_cast<std::size_t>(length)))
      .value_or(std::string());
}

void Win32Conversation::ReportUnexpectedError(const std::string& text, const std::string& caption) {
  MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace zuleko::platform
