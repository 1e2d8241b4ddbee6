/*
 * Records which streams and environment settings the process started with, then picks the matching
 * kind of boxes from that record. ChooseBoxes tests the cases in a fixed order, and the first that
 * holds wins: a terminal, a display with a dialog tool, piped input, and last the error stream.
 */
#include "platform/posix/conversation/choose_boxes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "platform/posix/conversation/dialog_boxes.h"
#include "platform/posix/search_path.h"

namespace zuleko::platform {
namespace {

// A variable set to an empty string counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

std::optional<std::string> FindExecutable(const std::string& name, const std::string& search_path) {
  for (const std::string& folder : SearchPathFolders(search_path)) {
    if (folder.empty() || folder.front() != '/') continue;
    const std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace

StartSurroundings ReadStartSurroundings() {
  StartSurroundings surroundings;
  surroundings.terminals = {isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1,
                            isatty(STDERR_FILENO) == 1};
  surroundings.graphical_display = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
  surroundings.search_path = ProcessSearchPath();
  struct stat input {};
  // A closed input makes fstat fail and gives false, and so does /dev/null, which is a character
  // device.
  surroundings.input_piped =
      fstat(STDIN_FILENO, &input) == 0 && (S_ISFIFO(input.st_mode) || S_ISREG(input.st_mode));
  return surroundings;
}

std::optional<FoundDialogTool> FindDialogTool(const std::string& search_path) {
  // The whole search path is tried for zenity before kdialog, so a zenity in the last folder wins
  // over a kdialog in the first.
  for (const auto& [tool, name] :
       {std::pair{DialogTool::kZenity, "zenity"}, std::pair{DialogTool::kKdialog, "kdialog"}}) {
    if (std::optional<std::string> path = FindExecutable(name, search_path)) {
      return FoundDialogTool{tool, *std::move(path)};
    }
  }
  return std::nullopt;
}

std::unique_ptr<Boxes> ChooseBoxes(const StartSurroundings& surroundings, std::istream& in,
                                   std::ostream& out, std::ostream& err) {
  if (surroundings.terminals.Any()) {
    return std::make_unique<TerminalBoxes>(in, out, err, surroundings.terminals,
                                           OpenInputTerminalForQuestions(surroundings.terminals));
  }
  // A display without a dialog tool falls through, so piped input can still answer.
  if (surroundings.graphical_display) {
    if (std::optional<FoundDialogTool> found = FindDialogTool(surroundings.search_path)) {
      return std::make_unique<DialogBoxes>(found->tool, std::move(found->path), err);
    }
  }
  if (surroundings.input_piped) return std::make_unique<TerminalBoxes>(in, out, err);
  return std::make_unique<ErrorStreamBoxes>(err);
}

}  // namespace zuleko::platform
