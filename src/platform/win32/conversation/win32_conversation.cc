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
  }
  return MB_OK;
}

// A message box wraps its text at blanks only: a long path in it would make
// it as wide as the screen, or wider. Broken into pieces of at most this
// many characters, it stays about half as wide as a 1280-pixel screen.
constexpr std::size_t kLongestUnbrokenWord = 64;

// The button pressed; throws BoxError when nothing could be shown (both the
// message box and the dialog then give 0 or -1) and nobody answered.
INT_PTR Answered(INT_PTR button, const std::string& caption) {
  if (button > 0) return button;
  const DWORD error = GetLastError();
  throw BoxError(caption, error != 0 ? SystemErrorText(error) : "the system showed nothing");
}

}  // namespace

void Win32Conversation::ShowBox(const std::string& text, const std::string& caption, BoxKind kind) {
  const std::wstring wide_text = Wide(text::BreakLongWords(text, kLongestUnbrokenWord));
  const std::wstring wide_caption = Wide(caption);
  // A text too long for a message box, whose button would go off the screen,
  // is shown in a dialog that scrolls; any other box (the help, a fixed
  // text) is the system's own.
  const RECT work_area = WorkArea();
  if (kind != BoxKind::kInformation && !FitsInMessageBox(wide_text, work_area)) {
    Answered(ShowInScrollingDialog(resources_, {wide_text, wide_caption, {}, {}}, work_area,
                                   DialogButtons::kOk),
             caption);
    return;
  }
  Answered(MessageBoxW(nullptr, wide_text.c_str(), wide_caption.c_str(), BoxStyle(kind)), caption);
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

RenameAnswer Win32Conversation::AskToRename(const RenameQuestion& question) {
  // A list whose every pair fits a message box on one line is asked in the
  // system's own box with its own Yes and No; any other list in the program's
  // table. A list without rows to show (no name changes) that is too long for
  // a message box scrolls in the question dialog, with the question's labels.
  const RECT work_area = WorkArea();
  const std::wstring text = Wide(ListText(question));
  INT_PTR button = 0;
  if (question.rows.Count() > 0 && !FitsInMessageBox(text, work_area, LineWrapping::kNone)) {
    button = AskInRenameTable(resources_, question, work_area);
  } else if (FitsInMessageBox(text, work_area)) {
    button = MessageBoxW(nullptr, text.c_str(), Wide(question.caption).c_str(),
                         MB_YESNO | MB_ICONQUESTION);
  } else {
    const QuestionDialogTexts texts{text, Wide(question.caption), Wide(question.answers.yes_label),
                                    Wide(question.answers.no_label)};
    button = ShowInScrollingDialog(resources_, texts, work_area, DialogButtons::kYesNo);
  }
  return AnswerAsOffered(question.rows, Answered(button, question.caption) == IDYES);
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
