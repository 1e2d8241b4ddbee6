/*
 * Adds up what an argument vector costs in bytes and tests whether a lone argument begins with a
 * dash.
 */
#include "platform/posix/conversation/dialog_step.h"

namespace zuleko::platform {

std::size_t ArgumentBytes(const std::vector<std::string>& arguments) {
  std::size_t bytes = 0;
  // With 8-byte pointers, "--a" costs 3 + 1 + 8 = 12 bytes.
  for (const std::string& argument : arguments) bytes += argument.size() + 1 + sizeof(char*);
  return bytes;
}

bool MayBeReadAsOption(const std::string& argument) {
  return !argument.empty() && argument.front() == '-';
}

}  // namespace zuleko::platform
