// The program's own dialogs carry its icon: opened in this process, whose
// file holds the program's dialog templates and icon as zuleko.exe does, each
// is looked at as soon as it has opened (WM_GETICON, large and small, and its
// class's icons), then answered with Escape.
#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/win32/conversation/question_dialog.h"
#include "platform/win32/conversation/question_dialog_ids.h"
#include "platform/win32/conversation/rename_table_dialog.h"
#include "tests/support/hand_made_question.h"

namespace zuleko::platform {
namespace {

struct Icons {
  HICON large = nullptr;
  HICON small = nullptr;
  HICON class_large = nullptr;
  HICON class_small = nullptr;
};

// What the hook below saw of the dialog that opened; one dialog at a time.
thread_local Icons* seen = nullptr;

// Runs after each message a window of this thread has handled: once a dialog
// has handled WM_INITDIALOG, notes its icons and presses Escape in it.
LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && message->message == WM_INITDIALOG && seen) {
    const HWND dialog = message->hwnd;
    seen->large = reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0));
    seen->small = reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0));
    seen->class_large = reinterpret_cast<HICON>(GetClassLongPtrW(dialog, GCLP_HICON));
    seen->class_small = reinterpret_cast<HICON>(GetClassLongPtrW(dialog, GCLP_HICONSM));
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// The icons of the dialog `show` opens, and what it answered.
Icons IconsOf(const std::function<INT_PTR()>& show, INT_PTR& answer) {
  Icons icons;
  seen = &icons;
  const HHOOK hook =
      SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
  answer = show();
  UnhookWindowsHookEx(hook);
  seen = nullptr;
  return icons;
}

// The program's icon in the size the system shows for `kind`: shared, so the
// same handle the dialogs were given.
HICON ProgramIcon(int kind) {
  const int size = GetSystemMetrics(kind);
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                       MAKEINTRESOURCEW(ZULEKO_PROGRAM_ICON), IMAGE_ICON, size,
                                       size, LR_DEFAULTCOLOR | LR_SHARED));
}

RECT Screen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

void ExpectTheProgramsIcon(const Icons& icons) {
  ASSERT_NE(ProgramIcon(SM_CXICON), nullptr) << "this file holds no program icon";
  EXPECT_EQ(icons.large, ProgramIcon(SM_CXICON));
  EXPECT_EQ(icons.small, ProgramIcon(SM_CXSMICON));
  EXPECT_EQ(icons.class_large, ProgramIcon(SM_CXICON));
  EXPECT_EQ(icons.class_small, ProgramIcon(SM_CXSMICON));
}

TEST(DialogIcons, TheRenameTableCarriesTheProgramsIcon) {
  const testing::HandMadeQuestion question(
      {{"", "vesna.mp3", "Весна.mp3"}, {"", "zima.mp3", "Зима.mp3"}});
  INT_PTR answer = 0;
  const Icons icons = IconsOf(
      [&] {
        RenameAnswer chosen;
        return AskInRenameTable(GetModuleHandleW(nullptr), question, Screen(), chosen);
      },
      answer);
  EXPECT_EQ(answer, IDNO);
  ExpectTheProgramsIcon(icons);
}

TEST(DialogIcons, TheScrollingDialogsCarryTheProgramsIcon) {
  for (const DialogButtons buttons : {DialogButtons::kYesNo, DialogButtons::kOk}) {
    const QuestionDialogTexts texts{L"a\r\nb", L"ZuLeKo", L"Да", L"Нет"};
    INT_PTR answer = 0;
    const Icons icons = IconsOf(
        [&] { return ShowInScrollingDialog(GetModuleHandleW(nullptr), texts, Screen(), buttons); },
        answer);
    EXPECT_EQ(answer, buttons == DialogButtons::kYesNo ? IDNO : IDOK);
    ExpectTheProgramsIcon(icons);
  }
}

}  // namespace
}  // namespace zuleko::platform
