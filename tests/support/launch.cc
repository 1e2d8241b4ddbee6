/*
 * Builds a child's argument and environment arrays in the parent, by merging the inherited
 * variables with the test's settings, so that after fork only the folder change and the exec
 * remain.
 */
#include "tests/support/launch.h"

#include <unistd.h>

#include <cstring>
#include <utility>

#include "tests/support/run_binary.h"

namespace zuleko::testing {
namespace {

bool SetsVariable(const std::string& setting, const char* variable) {
  // The length takes in the "=", so "PATH=/bin" compares five characters and does not match
  // "PATHEXT=".
  const std::size_t name_length = setting.find('=') + 1;
  return std::strncmp(variable, setting.c_str(), name_length) == 0;
}

bool IsDisplay(const char* variable) {
  return std::strncmp(variable, "DISPLAY=", 8) == 0 ||
         std::strncmp(variable, "WAYLAND_DISPLAY=", 16) == 0;
}

}  // namespace

PreparedLaunch::PreparedLaunch(LaunchSettings settings) : settings_(std::move(settings)) {
  if (settings_.binary.empty()) settings_.binary = ZulekoBinary();
  // The arrays point into strings owned by settings_, which must stay unchanged from here on.
  argv_.push_back(settings_.binary.data());
  for (std::string& argument : settings_.arguments) argv_.push_back(argument.data());
  argv_.push_back(nullptr);

  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!settings_.with_display && IsDisplay(*variable)) continue;
    bool replaced = false;
    for (const std::string& setting : settings_.environment) {
      replaced = replaced || SetsVariable(setting, *variable);
    }
    if (!replaced) environment_.push_back(*variable);
  }
  // Added after the display filter, so a DISPLAY set here reaches the child even without
  // with_display.
  for (std::string& setting : settings_.environment) environment_.push_back(setting.data());
  environment_.push_back(nullptr);
}

void PreparedLaunch::ExecInChild() const {
  if (chdir(settings_.folder.c_str()) != 0) _exit(126);
  // A name without a folder is looked for on the search path, as a shell does.
  execvpe(settings_.binary.c_str(), argv_.data(), environment_.data());
  // Reached only when the exec fails; _exit leaves the stdio buffers copied from the parent
  // unflushed.
  _exit(127);
}

}  // namespace zuleko::testing
