// The rename table driven as a user would, by its window messages: opened in
// this process, whose file holds the program's templates as zuleko.exe does,
// each step of a script runs once the steps before it have been handled
// (keys are posted to the control with the focus, so that the dialog's own
// keyboard handling sees them), and the table's answer is checked.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/conversation/question_dialog_ids.h"
#include "platform/win32/conversation/rename_table_dialog.h"
#include "tests/support/hand_made_question.h"

namespace zuleko::platform {
namespace {

using Step = std::function<void(HWND dialog)>;

// The script of the dialog open now, and its next step; one dialog at a time.
struct Script {
  std::vector<Step> steps;
  std::size_t next = 0;
  HWND dialog = nullptr;
  UINT_PTR timer = 0;
  ULONGLONG keyboard_deadline = GetTickCount64() + 120'000;
};
thread_local Script* running = nullptr;

// A thread timer's message comes only when no other message waits: each
// step runs once what the one before it posted has been handled.
void CALLBACK RunNextStep(HWND, UINT, UINT_PTR, DWORD) {
  if (!running || !running->dialog) return;
  // Keys go where the focus is: the steps wait until the system has given
  // the new window the keyboard (under Wine, once the X server has).
  if (!GetFocus() && GetTickCount64() < running->keyboard_deadline) return;
  if (running->next == running->steps.size()) {
    KillTimer(nullptr, running->timer);
    // A script that leaves the dialog open: it is answered No, and the
    // test sees that the script did not end it.
    PostMessageW(running->dialog, WM_COMMAND, IDCANCEL, 0);
    running->dialog = nullptr;
    return;
  }
  running->steps[running->next++](running->dialog);
}

LRESULT CALLBACK AfterMessage(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPRETSTRUCT*>(lparam);
  if (code == HC_ACTION && message->message == WM_INITDIALOG && running && !running->dialog) {
    running->dialog = message->hwnd;
    running->timer = SetTimer(nullptr, 0, 10, RunNextStep);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

RECT Screen() { return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// Asks `question` in the table, the script answering; the button the table
// returned, and its answer.
std::pair<INT_PTR, RenameAnswer> Ask(const RenameQuestion& question, std::vector<Step> steps) {
  Script script{std::move(steps)};
  running = &script;
  const HHOOK hook =
      SetWindowsHookExW(WH_CALLWNDPROCRET, AfterMessage, nullptr, GetCurrentThreadId());
  RenameAnswer answer;
  const INT_PTR button = AskInRenameTable(GetModuleHandleW(nullptr), question, Screen(), answer);
  UnhookWindowsHookEx(hook);
  if (script.dialog) KillTimer(nullptr, script.timer);
  running = nullptr;
  EXPECT_EQ(script.next, script.steps.size()) << "the dialog closed before the script ended";
  return {button, std::move(answer)};
}

HWND List(HWND dialog) { return GetDlgItem(dialog, ZULEKO_TABLE_LIST); }

// A key pressed where the focus is, as the keyboard would send it.
Step Press(WPARAM key) {
  return [key](HWND) {
    const HWND focus = GetFocus();
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 1 | (3u << 30));
  };
}

// Text typed where the focus is.
Step Type(std::wstring text) {
  return [text = std::move(text)](HWND) {
    const HWND focus = GetFocus();
    for (const wchar_t c : text) PostMessageW(focus, WM_CHAR, c, 1);
  };
}

// The focus in the table, on `row`, as after a click on it.
Step FocusRow(int row) {
  return [row](HWND dialog) {
    SetFocus(List(dialog));
    ListView_SetItemState(List(dialog), row, LVIS_FOCUSED | LVIS_SELECTED,
                          LVIS_FOCUSED | LVIS_SELECTED);
  };
}

// A double click on the new name of `row`.
Step DoubleClickNewName(int row) {
  return [row](HWND dialog) {
    RECT cell{};
    ListView_GetSubItemRect(List(dialog), row, 1, LVIR_LABEL, &cell);
    PostMessageW(List(dialog), WM_LBUTTONDBLCLK, MK_LBUTTON,
                 MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
  };
}

// A button pressed with the mouse: it takes the focus, then is clicked.
Step Click(int id) {
  return [id](HWND dialog) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); };
}

// A check made between steps.
Step Expect(std::function<void(HWND dialog)> check) { return check; }

std::vector<bool> Ticks(HWND dialog) {
  std::vector<bool> ticks;
  const int rows = ListView_GetItemCount(List(dialog));
  for (int row = 0; row < rows; ++row) ticks.push_back(ListView_GetCheckState(List(dialog), row));
  return ticks;
}

std::wstring CellText(HWND dialog, int row, int column) {
  wchar_t text[256] = {};
  ListView_GetItemText(List(dialog), row, column, text, 256);
  return text;
}

// The edit box open over a cell, if any: the control with the focus.
std::optional<std::wstring> Editing(HWND dialog) {
  const HWND focus = GetFocus();
  if (!focus || GetParent(focus) != List(dialog)) return std::nullopt;
  wchar_t text[256] = {};
  GetWindowTextW(focus, text, 256);
  return text;
}

// Four files, the third offered unticked because its name is taken.
testing::HandMadeQuestion FourFiles() {
  return testing::HandMadeQuestion({{"", "vesna.mp3", "Весна.mp3"},
                                    {"", "zima.mp3", "Зима.mp3"},
                                    {"", "leto.mp3", "Лето.mp3", false, false, "имя занято"},
                                    {"", "osen.mp3", "Осень.mp3"}});
}

std::vector<std::size_t> Rows(std::initializer_list<std::size_t> rows) { return rows; }

std::vector<std::pair<std::size_t, std::optional<std::string>>> Corrected(
    const RenameAnswer& answer) {
  std::vector<std::pair<std::size_t, std::optional<std::string>>> corrected;
  for (const CorrectedName& name : answer.corrected) corrected.emplace_back(name.row, name.name);
  return corrected;
}

TEST(RenameTable, OffersEveryRowTickedButATakenNameWithItsReasonAndEscapeAnswersNo) {
  const testing::HandMadeQuestion question = FourFiles();
  const auto [button, answer] =
      Ask(question, {Expect([](HWND dialog) {
                       EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, true, false, true}));
                       EXPECT_EQ(CellText(dialog, 2, 1), L"Лето.mp3  (имя занято)");
                       EXPECT_EQ(CellText(dialog, 0, 0), L"vesna.mp3");
                       EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDYES));
                     }),
                     Press(VK_ESCAPE)});
  EXPECT_EQ(button, IDNO);
  EXPECT_FALSE(answer.yes);
}

TEST(RenameTable, SpaceUnticksAndF2TypesOverANameThatEnterKeepsAndEnterThenAnswersYes) {
  const testing::HandMadeQuestion question = FourFiles();
  const auto [button, answer] = Ask(
      question, {FocusRow(0), Press(VK_SPACE), FocusRow(1), Press(VK_F2), Expect([](HWND dialog) {
                   EXPECT_EQ(Editing(dialog), std::optional<std::wstring>(L"Зима.mp3"));
                 }),
                 // The whole name is selected: what is typed replaces it.
                 Type(L"Зимушка.mp3"), Press(VK_RETURN), Expect([](HWND dialog) {
                   EXPECT_EQ(Editing(dialog), std::nullopt) << "Enter did not end the typing";
                   EXPECT_EQ(GetFocus(), List(dialog));
                   EXPECT_EQ(CellText(dialog, 1, 1), L"Зимушка.mp3");
                   EXPECT_EQ(Ticks(dialog), (std::vector<bool>{false, true, false, true}));
                 }),
                 Press(VK_RETURN)});
  EXPECT_EQ(button, IDYES);
  EXPECT_TRUE(answer.yes);
  EXPECT_EQ(answer.left_out, Rows({0, 2}));
  EXPECT_EQ(Corrected(answer), (std::vector<std::pair<std::size_t, std::optional<std::string>>>{
                                   {1, testing::Cp("Зимушка.mp3")}}));
}

TEST(RenameTable, EscapeDropsTheTypingAndOnlyThenAnswersNo) {
  const testing::HandMadeQuestion question = FourFiles();
  const auto [button, answer] = Ask(question, {FocusRow(3), Press(VK_F2), Type(L"Зимушка.mp3"),
                                               Press(VK_ESCAPE), Expect([](HWND dialog) {
                                                 EXPECT_EQ(Editing(dialog), std::nullopt);
                                                 EXPECT_EQ(CellText(dialog, 3, 1), L"Осень.mp3");
                                               }),
                                               Press(VK_ESCAPE)});
  EXPECT_EQ(button, IDNO);
}

TEST(RenameTable, ADoubleClickTypesOverATakenNameWhichTicksItAndLeavingTheBoxKeepsIt) {
  const testing::HandMadeQuestion question = FourFiles();
  const auto [button, answer] =
      Ask(question, {DoubleClickNewName(2), Expect([](HWND dialog) {
                       // The name alone, without the reason beside it.
                       EXPECT_EQ(Editing(dialog), std::optional<std::wstring>(L"Лето.mp3"));
                     }),
                     Type(L"Лето-2.mp3"), Click(IDYES)});
  EXPECT_EQ(button, IDYES);
  EXPECT_EQ(answer.left_out, Rows({}));
  EXPECT_EQ(Corrected(answer), (std::vector<std::pair<std::size_t, std::optional<std::string>>>{
                                   {2, testing::Cp("Лето-2.mp3")}}));
}

TEST(RenameTable, TheButtonsTickAndUntickEveryRow) {
  const testing::HandMadeQuestion question = FourFiles();
  const auto [cleared_button, cleared] = Ask(
      question, {Click(ZULEKO_TABLE_CLEAR_ALL),
                 Expect([](HWND dialog) { EXPECT_EQ(Ticks(dialog), std::vector<bool>(4, false)); }),
                 Click(IDYES)});
  EXPECT_EQ(cleared_button, IDYES);
  EXPECT_EQ(cleared.left_out, Rows({0, 1, 2, 3}));

  const auto [selected_button, selected] =
      Ask(question, {Click(ZULEKO_TABLE_SELECT_ALL), Click(IDYES)});
  EXPECT_EQ(selected_button, IDYES);
  EXPECT_EQ(selected.left_out, Rows({}));
}

TEST(RenameTable, TheButtonsAreLabelledAndLieBesideYesAndNo) {
  const testing::HandMadeQuestion question = FourFiles();
  Ask(question, {Expect([](HWND dialog) {
                   wchar_t text[64] = {};
                   GetDlgItemTextW(dialog, ZULEKO_TABLE_SELECT_ALL, text, 64);
                   EXPECT_EQ(std::wstring(text), L"Выбрать все");
                   GetDlgItemTextW(dialog, ZULEKO_TABLE_CLEAR_ALL, text, 64);
                   EXPECT_EQ(std::wstring(text), L"Снять все");
                   RECT select_all, clear_all, yes;
                   GetWindowRect(GetDlgItem(dialog, ZULEKO_TABLE_SELECT_ALL), &select_all);
                   GetWindowRect(GetDlgItem(dialog, ZULEKO_TABLE_CLEAR_ALL), &clear_all);
                   GetWindowRect(GetDlgItem(dialog, IDYES), &yes);
                   EXPECT_LT(select_all.right, clear_all.left);
                   EXPECT_LT(clear_all.right, yes.left);
                   EXPECT_EQ(select_all.top, yes.top);
                 }),
                 Press(VK_ESCAPE)});
}

TEST(RenameTable, ANameTypedBackOrLeftOutIsNoCorrectionAndOneWithoutACp1251FormIsNone) {
  const testing::HandMadeQuestion question = FourFiles();
  const auto [button, answer] =
      Ask(question,
          {FocusRow(0), Press(VK_F2), Type(L"Весна!.mp3"), Press(VK_RETURN), Press(VK_F2),
           Type(L"Весна.mp3"), Press(VK_RETURN),                                 // back as offered
           FocusRow(1), Press(VK_F2), Type(L"Зима-日本.mp3"), Press(VK_RETURN),  // no CP1251 form
           FocusRow(3), Press(VK_F2), Type(L"Осень!.mp3"), Press(VK_RETURN), Press(VK_SPACE),
           Press(VK_RETURN)});
  EXPECT_EQ(button, IDYES);
  EXPECT_EQ(answer.left_out, Rows({2, 3}));
  EXPECT_EQ(Corrected(answer),
            (std::vector<std::pair<std::size_t, std::optional<std::string>>>{{1, std::nullopt}}));
}

TEST(RenameTable, AFolderIsTypedOverWithoutItsMark) {
  const testing::HandMadeQuestion question(
      {{"", "vesna", "Весна", true}, {"", "zima", "Зима", true}});
  const auto [button, answer] =
      Ask(question, {Expect([](HWND dialog) { EXPECT_EQ(CellText(dialog, 0, 1), L"Весна\\"); }),
                     FocusRow(0), Press(VK_F2), Expect([](HWND dialog) {
                       EXPECT_EQ(Editing(dialog), std::optional<std::wstring>(L"Весна"));
                     }),
                     Type(L"Вёсны"), Press(VK_RETURN),
                     Expect([](HWND dialog) { EXPECT_EQ(CellText(dialog, 0, 1), L"Вёсны\\"); }),
                     Click(IDYES)});
  EXPECT_EQ(button, IDYES);
  EXPECT_EQ(
      Corrected(answer),
      (std::vector<std::pair<std::size_t, std::optional<std::string>>>{{0, testing::Cp("Вёсны")}}));
}

}  // namespace
}  // namespace zuleko::platform
