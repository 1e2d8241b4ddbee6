// The runs of zenity that show a box, ask the rename question and report
// what failed.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_ZENITY_STEPS_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_ZENITY_STEPS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/conversation/boxes.h"
#include "platform/posix/conversation/dialog_step.h"

namespace zuleko::platform {

// A message dialog with the text as one argument.
std::vector<DialogStep> ZenityBoxSteps(const BoxMessage& message);

// A check list of the rows (a folder column when they come from several
// folders, else the folder above the table), every box ticked as its row is
// offered and the new names editable; a column of reasons beside them when a
// row is offered unticked for one. A table is only ever filled from
// arguments: zenity reads rows from its input one line per redraw, some sixty
// a second, so that a long list would never be seen whole. When the arguments
// would take more than `argument_budget` bytes (ArgumentBytes), or a cell
// begins with "-" and would be read as an option, the table is shown as
// aligned text (QuestionAsText) in the text window instead.
std::vector<DialogStep> ZenityQuestionSteps(const QuestionMessage& question,
                                            std::size_t argument_budget);

// The rows kept, as the check list prints them when answered OK: for each
// kept row its number, its new name and its number again, joined by
// `separator`. Nothing when the printed text does not follow that pattern
// (a name that holds the separator): no row is read on a guess.
std::optional<std::vector<ChosenRow>> ReadZenityChoice(const std::string& printed,
                                                       const std::string& separator,
                                                       std::size_t rows);

// One error dialog, or the text window when the failures are many.
std::vector<DialogStep> ZenityOutcomeSteps(const OutcomeMessage& outcome);

// `text` for the --text of zenity's list, which reads Pango markup after
// turning backslash escapes into characters: shows exactly these characters.
std::string ZenityListLabel(const std::string& text);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_ZENITY_STEPS_H_
