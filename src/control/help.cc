#include "control/help.h"

#include "control/messages.h"

namespace zuleko::control {

void ShowHelp(platform::Platform& platform) {
  const std::string caption = HelpCaption();
  platform.ShowBox(platform.LoadHelpText(kHelpUsageText) + platform.LoadHelpText(kHelpOptionsText),
                   caption, platform::BoxKind::kInformation);
  platform.ShowBox(platform.LoadHelpText(kHelpNotesText), caption, platform::BoxKind::kInformation);
  if (platform.Traits().command_line_tool) {
    platform.ShowBox(ToolHelpText(), caption, platform::BoxKind::kInformation);
  }
}

void ShowShortHelp(platform::Platform& platform) {
  platform.ShowBox(platform.LoadHelpText(kHelpUsageText), ShortHelpCaption(),
                   platform::BoxKind::kInformation);
}

}  // namespace zuleko::control
