// One run of a desktop dialog tool, and what zenity and kdialog share: the
// size of the scrolling text window and the rules for what an argument may
// hold.
//
// Every text travels either as the value half of a single "--option=value"
// argument, which no option parser reads as another option, as a whole
// argument that cannot be read as an option, or on the tool's standard input;
// and it is always shown as plain text, never as markup.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_STEP_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_STEP_H_

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zuleko::platform {

enum class DialogTool { kZenity, kKdialog };

// What a run of the tool prints that the program reads: nothing, or the
// rows the user kept in a check list.
enum class PrintedChoice { kNothing, kZenityCells, kKdialogTags };

// One run of the tool: its arguments after the program name, what it is
// given on standard input, and what it prints when answered OK (with the
// separator between the cells zenity prints).
struct DialogStep {
  DialogStep(std::vector<std::string> arguments_given, std::optional<std::string> input_given,
             PrintedChoice printed_given = PrintedChoice::kNothing,
             std::string separator_given = std::string())
      : arguments(std::move(arguments_given)),
        input(std::move(input_given)),
        printed(printed_given),
        separator(std::move(separator_given)) {}

  std::vector<std::string> arguments;
  std::optional<std::string> input;
  PrintedChoice printed = PrintedChoice::kNothing;
  std::string separator;
};

// The window that scrolls a long text (a list of thousands of names, many
// failures): wide enough for two columns of typical music names, never taller
// than a small screen.
inline constexpr int kTextWindowWidth = 900;
inline constexpr int kTextWindowHeight = 560;

// What the arguments take of the system's limit: each string with its NUL,
// and a pointer to it.
std::size_t ArgumentBytes(const std::vector<std::string>& arguments);

// Whether an argument standing alone would be read as an option.
bool MayBeReadAsOption(const std::string& argument);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_DIALOG_STEP_H_
