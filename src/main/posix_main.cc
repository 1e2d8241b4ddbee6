// The program's entry on POSIX: arguments arrive already split, in UTF-8.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "control/conventions.h"
#include "control/run.h"
#include "platform/posix/conversation/choose_boxes.h"
#include "platform/posix/conversation/posix_conversation.h"
#include "platform/posix/files/posix_file_system.h"
#include "text/cp1251.h"

int main(int argc, char** argv) {
  std::vector<zuleko::control::Argument> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(zuleko::text::Utf8ToCp1251(argv[i]));
  // Decided once: a terminal, a desktop without one (started from a file
  // manager), or neither.
  const zuleko::platform::StartSurroundings surroundings =
      zuleko::platform::ReadStartSurroundings();
  zuleko::platform::PosixFileSystem files(surroundings.search_path);
  zuleko::platform::PosixConversation conversation(
      zuleko::platform::ChooseBoxes(surroundings, std::cin, std::cout, std::cerr), std::cout,
      surroundings.terminals.output);
  // A command-line tool of this system: its option forms and exit codes.
  return zuleko::control::RunAndReport(arguments, zuleko::control::LinuxToolConventions(), files,
                                       conversation);
}
