// The runs of kdialog that show a box, ask the rename question and report
// what failed. kdialog reads every text argument as rich text, so each is
// escaped to show exactly its characters.
#ifndef ZULEKO_PLATFORM_POSIX_CONVERSATION_KDIALOG_STEPS_H_
#define ZULEKO_PLATFORM_POSIX_CONVERSATION_KDIALOG_STEPS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/posix/conversation/boxes.h"
#include "platform/posix/conversation/dialog_step.h"

namespace zuleko::platform {

// Longer texts do not go into a kdialog argument (the system caps one
// argument at 128 KiB); they are shown in the text window first.
inline constexpr std::size_t kLongestKdialogArgument = 64 * 1024;

// A message box with the text as one argument.
std::vector<DialogStep> KdialogBoxSteps(const BoxMessage& message);

// The arguments of a check list, at most: kdialog starts slowly with many
// items, and a list longer than this is read, not picked through.
inline constexpr std::size_t kLongestKdialogChecklist = 1024 * 1024;

// A check list of the rows, "old → new" per item, ticked as each row is
// offered; kdialog cannot edit an item, so names are not corrected there.
// Where an item would be read as an option, or the list is too long, kdialog
// asks with a rich-text table in its question box while that fits in one
// argument, else it shows the aligned text (QuestionAsText) in the text
// window first and then asks, and the rows go ahead as offered.
std::vector<DialogStep> KdialogQuestionSteps(const QuestionMessage& question);

// The rows kept, from the tags the check list prints one a line; nothing
// when a line is no tag of the list or a tag comes twice.
std::optional<std::vector<ChosenRow>> ReadKdialogChoice(const std::string& printed,
                                                        std::size_t rows);

// One error box, or the text window followed by a box with the summary when
// the failures are many.
std::vector<DialogStep> KdialogOutcomeSteps(const OutcomeMessage& outcome);

// `text` as rich text that shows exactly these characters: the markup
// characters escaped, line breaks and runs of blanks kept.
std::string PlainTextAsRichText(const std::string& text);
// The same without the marks that make a whole text rich, for a part of one.
std::string EscapedForRichText(const std::string& text);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_POSIX_CONVERSATION_KDIALOG_STEPS_H_
