#include "control/help.h"

#include "control/messages.h"

namespace zuleko::control {

void ShowHelp(platform::Conversation& conversation) {
  const std::string caption = HelpCaption();
  conversation.ShowBox(
      conversation.LoadHelpText(kHelpUsageText) + conversation.LoadHelpText(kHelpOptionsText),
      caption, platform::BoxKind::kInformation);
  conversation.ShowBox(conversation.LoadHelpText(kHelpNotesText), caption,
                       platform::BoxKind::kInformation);
}

void ShowShortHelp(platform::Conversation& conversation) {
  conversation.ShowBox(conversation.LoadHelpText(kHelpUsageText), ShortHelpCaption(),
                       platform::BoxKind::kInformation);
}

}  // namespace zuleko::control
