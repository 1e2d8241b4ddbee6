// The built-in help: three texts loaded through the conversation by identifier.
#ifndef ZULEKO_CONTROL_HELP_H_
#define ZULEKO_CONTROL_HELP_H_

#include "control/program_identity.h"
#include "platform/conversation.h"

namespace zuleko::control {

// The texts' identifiers come from program_identity.h: kHelpUsageText (purpose,
// usage line, /help), kHelpOptionsText (the other options and arguments),
// kHelpNotesText (notes, warnings, closing block) and kHelpAddedOptionsText
// (the options added since: /smart, /subdirs, /dirnames).

// Three information boxes: the first two texts joined, then the third, then
// the added options. Shown whatever the options say, /silent included.
void ShowHelp(platform::Conversation& conversation);

// The help a Linux tool gives for --help: one information box with the
// three texts as one page (the first box's pointer to the second left out),
// then the Linux forms, exit codes and the manual page.
void ShowCommandLineHelp(platform::Conversation& conversation);

// The short help that follows the nothing-to-do warning: the first text alone.
void ShowShortHelp(platform::Conversation& conversation);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_HELP_H_
