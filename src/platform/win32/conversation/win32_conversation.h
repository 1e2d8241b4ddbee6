// The conversation on Windows: real message boxes, the question dialog that
// scrolls, the help texts from the string table.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_WIN32_CONVERSATION_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_WIN32_CONVERSATION_H_

#include <windows.h>

#include <string>
#include <vector>

#include "platform/conversation.h"

namespace zuleko::platform {

class Win32Conversation : public Conversation {
 public:
  // `resources` is the module that holds the help texts' string table and the
  // question dialog's template: the program itself, or its file loaded as
  // data by a test.
  explicit Win32Conversation(HMODULE resources) : resources_(resources) {}

  void ShowBox(const std::string& text, const std::string& caption, BoxKind kind) override;
  // A list whose every pair fits a message box on one line is asked in one;
  // any other in the program's table.
  RenameAnswer AskToRename(const RenameQuestion& question) override;
  // A program without a console has nowhere to print.
  void Print(const std::string&) override {}
  // Says nothing when every move was made (nor after the answer No); else
  // one box with the summary and each move not made, or the scrolling
  // dialog when they do not fit one.
  void ReportOutcome(const std::string& summary, const std::vector<std::string>& failures,
                     const std::string& caption) override;
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& text, const std::string& caption) override;

 private:
  HMODULE resources_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_WIN32_CONVERSATION_H_
