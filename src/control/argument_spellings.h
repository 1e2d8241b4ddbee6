// The texts one command-line argument is read through, computed once from
// the argument as typed and the platform's conventions.
#ifndef ZULEKO_CONTROL_ARGUMENT_SPELLINGS_H_
#define ZULEKO_CONTROL_ARGUMENT_SPELLINGS_H_

#include <string>

#include "platform/platform_traits.h"

namespace zuleko::control {

struct ArgumentSpellings {
  // Compared with the options: trimmed of control bytes and blanks at both
  // ends, and lowered. Empty where the argument can only be a path.
  std::string option;
  // What the file system is asked about.
  std::string path;
  // What a pair line's old part holds, and what a message names.
  std::string shown;
  // What the undo file's name is compared with: `shown`, lowered.
  std::string lowered;
};

// The spellings of `as_typed`. Where the file system keeps blanks at the
// ends of names, the argument as typed is the path (trimming it could name
// another file); where it ignores letter case, the lowered text names the
// same file. An argument after "--" (`may_be_option` false) is a path
// exactly as typed.
ArgumentSpellings SpellArgument(const std::string& as_typed, const platform::PlatformTraits& traits,
                                bool may_be_option);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_ARGUMENT_SPELLINGS_H_
