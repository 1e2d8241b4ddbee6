// The command lines that show a box with a desktop dialog tool.
//
// Every text travels either as the value half of a single "--option=value"
// argument, which no option parser reads as another option, or on the tool's
// standard input; and it is always shown as plain text, never as markup.
#ifndef ZULEKO_PLATFORM_POSIX_DIALOG_COMMAND_H_
#define ZULEKO_PLATFORM_POSIX_DIALOG_COMMAND_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/box_presenter.h"

namespace zuleko::platform {

enum class DialogTool { kZenity, kKdialog };

// Longer texts do not go into a kdialog argument (the system caps one
// argument at 128 KiB); they are shown in a text box first.
inline constexpr std::size_t kLongestKdialogArgument = 64 * 1024;

// One run of the tool: its arguments after the program name, and what it is
// given on standard input.
struct DialogStep {
  std::vector<std::string> arguments;
  std::optional<std::string> input;
};

// The runs that show `message`, in order. A box is answered Yes when every
// run ends with exit code 0.
std::vector<DialogStep> DialogSteps(DialogTool tool, const BoxMessage& message);

// `text` as rich text that shows exactly these characters: the markup
// characters escaped, line breaks and runs of blanks kept.
std::string PlainTextAsRichText(const std::string& text);
// The same without the marks that make a whole text rich, for a part of one.
std::string EscapedForRichText(const std::string& text);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_DIALOG_COMMAND_H_
