// The conversation on Windows: real message boxes, the question dialog that
// scrolls, the help texts from the string table.
#ifndef ZULEKO_PLATFORM_WIN32_CONVERSATION_WIN32_CONVERSATION_H_
#define ZULEKO_PLATFORM_WIN32_CONVERSATION_WIN32_CONVERSATION_H_

#include <windows.h>

#include <string>

#include "platform/conversation.h"

namespace zuleko::platform {

class Win32Conversation : public Conversation {
 public:
  // `resources` is the module that holds the help texts' string table and the
  // question dialog's template: the program itself, or its file loaded as
  // data by a test.
  explicit Win32Conversation(HMODULE resources) : resources_(resources) {}

  bool ShowBox(const std::string& text, const std::string& caption, BoxKind kind) override;
  // A program without a console has nowhere to print, and reports no
  // failures per file.
  void Print(const std::string&) override {}
  std::string LoadHelpText(int id) override;
  void ReportUnexpectedError(const std::string& text, const std::string& caption) override;

 private:
  HMODULE resources_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_WIN32_CONVERSATION_WIN32_CONVERSATION_H_
