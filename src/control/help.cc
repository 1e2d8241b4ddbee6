/*
 * Shows the built-in help through the conversation it is handed, either as a series of boxes, as
 * one joined page for the command line, or as the usage text alone; the texts are loaded afresh on
 * each call and no state is kept here.
 */
#include "control/help.h"

#include <string>

#include "control/messages.h"

namespace zuleko::control {
namespace {

// `options` without its last line when that line is the page marker; the
// line break before it stays.
std::string WithoutPageMarker(std::string options) {
  const std::size_t marker = options.rfind(HelpPageMarker());
  if (marker == std::string::npos) return options;
  const std::size_t line_end = options.find('\n', marker);
  // Even a bare line break after the marker counts as a further line, and the text is then
  // returned whole.
  if (line_end != std::string::npos) return options;  // the marker is not on the last line
  const std::size_t line_start = options.rfind('\n', marker);
  // Erases from the start of the marker's line, so "a\nb\n" plus the marker becomes "a\nb\n"; a
  // text of one line becomes empty.
  options.erase(line_start == std::string::npos ? 0 : line_start + 1);
  return options;
}

}  // namespace

void ShowHelp(platform::Conversation& conversation) {
  const std::string caption = HelpCaption();
  conversation.ShowBox(
      conversation.LoadHelpText(kHelpUsageText) + conversation.LoadHelpText(kHelpOptionsText),
      caption, platform::BoxKind::kInformation);
  conversation.ShowBox(conversation.LoadHelpText(kHelpNotesText), caption,
                       platform::BoxKind::kInformation);
  conversation.ShowBox(conversation.LoadHelpText(kHelpAddedOptionsText), caption,
                       platform::BoxKind::kInformation);
}

void ShowCommandLineHelp(platform::Conversation& conversation) {
  const std::string line_break = "\r\n";
  // With its marker line cut, the options text still ends in a line break, so the single one added
  // after it leaves an empty line before the notes.
  conversation.ShowBox(conversation.LoadHelpText(kHelpUsageText) +
                           WithoutPageMarker(conversation.LoadHelpText(kHelpOptionsText)) +
                           line_break + conversation.LoadHelpText(kHelpNotesText) + line_break +
                           line_break + LinuxFormsHelp(),
                       HelpCaption(), platform::BoxKind::kInformation);
}

void ShowShortHelp(platform::Conversation& conversation) {
  conversation.ShowBox(conversation.LoadHelpText(kHelpUsageText), ShortHelpCaption(),
                       platform::BoxKind::kInformation);
}

}  // namespace zuleko::control
