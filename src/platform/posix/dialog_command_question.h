// The command lines that ask the confirmation as a table and report what
// failed, with a desktop dialog tool. The same rules hold as for every box:
// texts go as the value half of "--option=value", as whole arguments that
// cannot be read as options, or on standard input, and are shown as plain
// text.
#ifndef ZULEKO_PLATFORM_POSIX_DIALOG_COMMAND_QUESTION_H_
#define ZULEKO_PLATFORM_POSIX_DIALOG_COMMAND_QUESTION_H_

#include <cstddef>
#include <string>
#include <vector>

#include "platform/posix/box_presenter.h"
#include "platform/posix/dialog_command.h"

namespace zuleko::platform {

// The runs that ask `question`; answered Yes when every run ends with exit
// code 0.
//
// zenity shows a table of the rows (a folder column when they come from
// several folders, else the folder above the table). A table is only ever
// filled from arguments: zenity reads rows from its input one line per
// redraw, some sixty a second, so that a long list would never be seen
// whole. When the arguments would take more than `argument_budget` bytes
// (ArgumentBytes), or a cell begins with "-" and would be read as an
// option, zenity shows the table as aligned text (ConfirmationAsText)
// instead. kdialog has no table with columns: it asks with a rich-text table
// in its question box while that fits in one argument, else it shows the
// aligned text in a text box first and then asks.
std::vector<DialogStep> ConfirmationSteps(DialogTool tool, const ConfirmationMessage& question,
                                          std::size_t argument_budget);

// The runs that show what failed, in one error dialog: the summary, then the
// failure lines, scrolling when there are many. None when nothing failed.
std::vector<DialogStep> OutcomeSteps(DialogTool tool, const OutcomeMessage& outcome);

// The table as text for a fixed-width font: the folder (when there is one)
// and the note above it, a heading line, then "current name  →  new name"
// per row, the arrows aligned; rows from several folders are grouped under a
// line naming each folder.
std::string ConfirmationAsText(const ConfirmationMessage& question);

// What the arguments take of the system's limit: each string with its NUL,
// and a pointer to it.
std::size_t ArgumentBytes(const std::vector<std::string>& arguments);

// `text` for the --text of zenity's list, which reads Pango markup after
// turning backslash escapes into characters: shows exactly these characters.
std::string ZenityListLabel(const std::string& text);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_DIALOG_COMMAND_QUESTION_H_
