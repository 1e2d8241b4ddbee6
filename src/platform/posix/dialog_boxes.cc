#include "platform/posix/dialog_boxes.h"

#include <optional>

#include "platform/posix/child_process.h"

namespace zuleko::platform {

bool DialogBoxes::Show(const BoxMessage& message) {
  for (const DialogStep& step : DialogSteps(tool_, message)) {
    const std::optional<int> exit_code = RunAndWait(tool_path_, step.arguments, step.input);
    // 0 is OK or Yes, 1 is No, Cancel or a closed window; anything else
    // means the tool itself failed, and the box must not vanish unseen.
    if (!exit_code || *exit_code > 1) return fallback_.Show(message);
    if (*exit_code != 0) return false;
  }
  return message.kind == BoxKind::kQuestion;
}

}  // namespace zuleko::platform
