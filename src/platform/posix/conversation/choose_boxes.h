// Choosing, once at start, how this run shows its boxes.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_CHOOSE_BOXES_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_CHOOSE_BOXES_H_

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "platform/posix/conversation/boxes.h"
#include "platform/posix/conversation/dialog_step.h"
#include "platform/posix/conversation/terminal_boxes.h"

namespace zuleko::platform {

// What the program finds around it when it starts.
struct StartSurroundings {
  TerminalStreams terminals;       // which standard streams are terminals
  bool graphical_display = false;  // DISPLAY or WAYLAND_DISPLAY is set
  std::string search_path;         // the PATH variable
  bool input_piped = false;        // standard input is a pipe or a file: a script answers
};

// The surroundings of this process, read from its descriptors and environment.
StartSurroundings ReadStartSurroundings();

struct FoundDialogTool {
  DialogTool tool;
  std::string path;
};

// zenity, else kdialog, from the absolute folders of `search_path`. Empty and
// relative entries are passed over: they name the current folder, which may
// be the very folder being renamed, and a file there must not become the
// program that asks for confirmation.
std::optional<FoundDialogTool> FindDialogTool(const std::string& search_path);

// A terminal keeps the console boxes, told which streams are terminals;
// with none, a display and a dialog tool give dialogs; else an answer piped
// in ("echo y | zuleko ...") is read as on a terminal; with nothing at all,
// boxes go to `err` and questions are answered No.
std::unique_ptr<Boxes> ChooseBoxes(const StartSurroundings& surroundings, std::istream& in,
                                   std::ostream& out, std::ostream& err);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_CHOOSE_BOXES_H_
