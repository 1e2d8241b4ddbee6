// Boxes as graphical dialogs, through zenity or kdialog, for a program
// started from a file manager with no terminal to talk to.
#ifndef ZULEKO_PLATFORM_POSIX_DIALOG_BOXES_H_
#define ZULEKO_PLATFORM_POSIX_DIALOG_BOXES_H_

#include <iosfwd>
#include <string>
#include <utility>

#include "platform/posix/box_presenter.h"
#include "platform/posix/dialog_command.h"

namespace zuleko::platform {

class DialogBoxes : public BoxPresenter {
 public:
  // `tool_path` is the tool's full path. When the tool cannot be started or
  // fails, the box goes to `err` instead and a question is answered No.
  DialogBoxes(DialogTool tool, std::string tool_path, std::ostream& err)
      : tool_(tool), tool_path_(std::move(tool_path)), fallback_(err) {}
  bool Show(const BoxMessage& message) override;

 private:
  DialogTool tool_;
  std::string tool_path_;
  ErrorStreamBoxes fallback_;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_DIALOG_BOXES_H_
