// The conversation of the Windows platform: boxes, the question dialog,
// help texts, the error report.
#include "platform/win32/conversation/win32_conversation.h"

#include <array>

#include "platform/win32/conversation/message_box_fit.h"
#include "platform/win32/conversation/question_dialog.h"
#include "platform/win32/conversation/rename_table_dialog.h"
#include "platform/win32/conversation/work_area.h"
#include "platform/win32/wide_text.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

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

// A message box wraps its text at blanks only: a long path in it would make
// it as wide as the screen, or wider. Broken into pieces of at most this
// many characters, it stays about half as wide as a 1280-pixel screen.
constexpr std::size_t kLongestUnbrokenWord = 64;

}  // namespace

bool Win32Conversation::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  // A question's lines are pairs, each shown whole.
  const bool question = kind == BoxKind::kQuestion;
  const std::wstring wide_text =
      Wide(question ? text : text::BreakLongWords(text, kLongestUnbrokenWord));
  const std::wstring wide_caption = Wide(caption);
  // A list too long for a message box, whose buttons would go off the
  // screen, is shown in a dialog that scrolls; any other box (the help, a
  // fixed text) is the system's own.
  const RECT work_area = WorkArea();
  const INT_PTR button =
      kind != BoxKind::kInformation && !FitsInMessageBox(wide_text, work_area)
          ? ShowInScrollingDialog(resources_, wide_text, wide_caption, work_area,
                                  question ? DialogButtons::kYesNo : DialogButtons::kOk)
          : MessageBoxW(nullptr, wide_text.c_str(), wide_caption.c_str(), BoxStyle(kind));
  // Both give 0 or -1 when nothing could be shown, and nobody answered.
  if (button <= 0) {
    const DWORD error = GetLastError();
    throw BoxError(caption, error != 0 ? SystemErrorText(error) : "the system showed nothing");
  }
  return question && button == IDYES;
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

bool Win32Conversation::AskToRename(const RenameQuestion& question) {
  const RECT work_area = WorkArea();
  if (question.rows.empty() ||
      FitsInMessageBox(Wide(question.list_text), work_area, LineWrapping::kNone)) {
    return ShowBox(std::string(question.list_text), question.caption, BoxKind::kQuestion);
  }
  const INT_PTR button = AskInRenameTable(resources_, question, work_area);
  if (button <= 0) {
    const DWORD error = GetLastError();
    throw BoxError(question.caption,
                   error != 0 ? SystemErrorText(error) : "the system showed nothing");
  }
  return button == IDYES;
}

void Win32Conversation::ReportOutcome(const std::string& summary,
                                      const std::vector<std::string>& failures,
                                      const std::string& caption) {
  if (failures.empty()) return;
  std::string text = summary;
  for (const std::string& failure : failures) text += "\r\n" + failure;
  ShowBox(text, caption, BoxKind::kWarning);
}

void Win32Conversation::ReportUnexpectedError(const std::string& text, const std::string& caption) {
  MessageBoxW(nullptr, Wide(text::BreakLongWords(text, kLongestUnbrokenWord)).c_str(),
              Wide(caption).c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace zuleko::platform
