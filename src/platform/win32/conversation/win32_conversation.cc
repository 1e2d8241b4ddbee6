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
  }
  return MB_OK;
}

// The button pressed; throws BoxError when nothing could be shown (both the
// message box and the dialog then give 0 or -1) and nobody answered.
INT_PTR Answered(INT_PTR button, const std::string& caption) {
  if (button > 0) return button;
  const DWORD error = GetLastError();
  throw BoxError(caption, error != 0 ? SystemErrorText(error) : "the system showed nothing");
}

}  // namespace

void Win32Conversation::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  Answered(MessageBoxW(nullptr, Wide(text).c_str(), Wide(caption).c_str(), BoxStyle(kind)),
           caption);
}

bool Win32Conversation::AskToRename(const RenameQuestion& question) {
  // A list too long for a message box, whose buttons would go off the
  // screen, is asked in a dialog that scrolls, with the question's labels;
  // a short one in the system's own message box with its own Yes and No.
  const QuestionDialogTexts texts{Wide(std::string(question.list_text)), Wide(question.caption),
                                  Wide(question.answers.yes_label),
                                  Wide(question.answers.no_label)};
  const RECT work_area = WorkArea();
  const INT_PTR button = FitsInMessageBox(texts.text, work_area)
                             ? MessageBoxW(nullptr, texts.text.c_str(), texts.caption.c_str(),
                                           MB_YESNO | MB_ICONQUESTION)
                             : AskInQuestionDialog(resources_, texts, work_area);
  return Answered(button, question.caption) == IDYES;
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
