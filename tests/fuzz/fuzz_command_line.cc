// The command-line splitter on any bytes: arguments are never empty and hold
// neither a double quote nor a NUL.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "control/command_line.h"
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  for (const std::string& argument : zuleko::control::SplitCommandLine(line)) {
    ZULEKO_CHECK(!argument.empty());
    ZULEKO_CHECK(argument.find('"') == std::string::npos);
    ZULEKO_CHECK(argument.find('\0') == std::string::npos);
    ZULEKO_CHECK(argument.size() <= size);
  }
  return 0;
}
