// The program's entry on Windows: a GUI-subsystem program without a window of
// its own, so that no console appears when it is started from Explorer.
#include <windows.h>

#include <string>
#include <vector>

#include "control/command_line.h"
#include "control/conventions.h"
#include "control/run.h"
#include "platform/win32/conversation/win32_conversation.h"
#include "platform/win32/files/win32_file_system.h"
#include "platform/win32/wide_text.h"
#include "text/cp1251.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // The raw line, split by the program's own rules (not the C runtime's);
  // an argument without an exact CP1251 form names nothing.
  std::vector<zuleko::control::Argument> arguments;
  for (const std::u16string& token :
       zuleko::control::SplitCommandLine(zuleko::platform::Utf16(GetCommandLineW()))) {
    arguments.push_back(zuleko::text::Utf16ToCp1251(token));
  }
  zuleko::platform::Win32FileSystem files;
  zuleko::platform::Win32Conversation conversation(instance);
  // The program keeps its own conventions (exit codes 0 and 1), not those of
  // a command-line tool, and options may be paths too. A path that names
  // nothing is reported: started from a shortcut, the current folder is the
  // program's or the system's, never one the user chose.
  return zuleko::control::RunAndReport(arguments, zuleko::control::WindowsProgramConventions(),
                                       files, conversation);
}
