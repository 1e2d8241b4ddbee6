// The program's entry on POSIX: arguments arrive already split, in UTF-8.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "control/run.h"
#include "platform/posix/box_presenter_choice.h"
#include "platform/posix/posix_platform.h"
#include "text/cp1251.h"

int main(int argc, char** argv) {
  std::vector<zuleko::control::Argument> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(zuleko::text::Utf8ToCp1251(argv[i]));
  // Decided once: a terminal, a desktop without one (started from a file
  // manager), or neither.
  zuleko::platform::PosixPlatform platform(
      zuleko::platform::ChooseBoxPresenter(zuleko::platform::ReadStartSurroundings(), std::cin,
                                           std::cout, std::cerr),
      std::cout, std::cerr);
  return zuleko::control::RunAndReport(arguments, platform);
}
