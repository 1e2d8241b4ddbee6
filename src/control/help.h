// The built-in help: three texts loaded from the platform by identifier.
#ifndef ZULEKO_CONTROL_HELP_H_
#define ZULEKO_CONTROL_HELP_H_

#include "platform/platform.h"

namespace zuleko::control {

inline constexpr int kHelpUsageText = 65287;    // purpose, usage line, /help
inline constexpr int kHelpOptionsText = 65288;  // the other options and arguments
inline constexpr int kHelpNotesText = 65289;    // notes, warnings, closing block

// Two information boxes: the first two texts joined, then the third. Shown
// whatever the options say, /silent included.
void ShowHelp(platform::Platform& platform);

// The short help that follows the nothing-to-do warning: the first text alone.
void ShowShortHelp(platform::Platform& platform);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_HELP_H_
