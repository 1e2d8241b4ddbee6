/*
 * Turns one argument into its spellings by two choices: whether it may still be an option, and
 * what the platform's traits say of blanks and letter case.
 */
#include "control/argument_spellings.h"

#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::control {

ArgumentSpellings SpellArgument(const std::string& as_typed, const platform::PlatformTraits& traits,
                                bool may_be_option) {
  if (!may_be_option) return {"", as_typed, as_typed, text::LowerCase(as_typed)};
  ArgumentSpellings spellings;
  spellings.option = text::LowerCase(text::TrimControlBytes(as_typed));
  if (traits.paths_exactly_as_given) {
    spellings.shown = as_typed;
    spellings.lowered = text::LowerCase(as_typed);
  } else {
    spellings.shown = text::TrimControlBytes(as_typed);
    spellings.lowered = spellings.option;
  }
  // Where blanks are trimmed and case ignored, " /Work " gives option and path "/work", shown
  // "/Work".
  spellings.path = traits.names_ignore_case ? spellings.lowered : spellings.shown;
  return spellings;
}

}  // namespace zuleko::control
