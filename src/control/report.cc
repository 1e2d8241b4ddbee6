/*
 * Turns what a run gathered, planned and did into message boxes, printed text and a closing
 * outcome. The Tell methods compose texts from the message functions and hand them to the
 * conversation, mostly through Warn. Along the way they set something_failed_, which is never
 * cleared, so ExitCode is final only after the last Tell call. Silence suppresses boxes but not
 * that flag, which is why it is set before or apart from any silent check.
 */
#include "control/report.h"

#include <utility>
#include <vector>

#include "control/help.h"
#include "control/messages.h"
#include "list/pair_line.h"
#include "sources/undo_file.h"

namespace zuleko::control {

// Tells the notices first, then at most one way of ending. True means the caller must stop here,
// false that the run goes on to its list.
bool Report::TellGathered(const Gathered& gathered, Ending ending) {
  for (const Notice& notice : gathered.notices) {
    if (notice.IsFailure()) something_failed_ = true;
    // Each notice carries its own silence, so a box depends on that rather than on silent_, the
    // state after all gathering.
    Warn(NoticeText(notice), notice.silent);
  }
  // Set ahead of the version branch, which returns without the box about unnamed arguments: the
  // exit code still reflects them.
  if (conventions_.command_line_tool && !gathered.unnamed.empty()) something_failed_ = true;
  // The version is printed alone: it is a result asked for, not a run.
  if (ending == Ending::kVersion) {
    conversation_.Print(VersionLine());
    return true;
  }
  std::string unnamed;
  for (const UnnamedArgument& argument : gathered.unnamed) {
    if (!unnamed.empty()) unnamed += "\r\n";
    unnamed += argument.unusable ? UnusableArgumentMessage() : NoSuchPathMessage(argument.shown);
  }
  if (!unnamed.empty()) Warn(unnamed, gathered.silent);
  // Comes before the switch, so a failed undo load ends the run even when help was asked for, and
  // the help is then not shown. A failure without a file error is told as lack of memory.
  if (const std::optional<UndoLoadFailure>& failure = gathered.undo_load_failure) {
    if (!gathered.silent) {
      const std::optional<platform::FileError>& error = failure->error;
      const std::string why =
          error ? FileErrorDescription(error->operation(), error->path(), error->reason())
                : OutOfMemoryDescription();
      conversation_.ShowBox(UndoLoadErrorMessage(why), ProgramCaption(), platform::BoxKind::kError);
    }
    something_failed_ = true;
    return true;
  }
  switch (ending) {
    case Ending::kHelp:
      ShowHelp(conversation_);
      return true;
    case Ending::kCommandLineHelp:
      ShowCommandLineHelp(conversation_);
      return true;
    case Ending::kVersion:
    // kVersion has already returned above; it is named here so that the switch covers each Ending.
    case Ending::kNone:
      break;
  }
  return false;
}

// Gathers all reasons into one box. Each message ends with a line break, so an empty text means
// that nothing was passed over.
bool Report::TellPassedOver(const Gathered& gathered, const RunPlan& plan) {
  const list::RenamingList& list = gathered.list;
  // A silent run builds no text it would not show: a hostile undo file of
  // lines that are all passed over would cost as much again.
  if (silent_) {
    // Tests the same four groups that the loops below describe. A new group has to be added in
    // both places, or a silent run would return and exit differently from one that speaks.
    const bool any = !gathered.unlisted.empty() || !gathered.left_out_folders.empty() ||
                     !gathered.left_out.empty() || plan.PassedOverCount() > 0;
    if (any) something_failed_ = true;
    return any;
  }
  std::string text;
  for (const UnlistedFolder& unlisted : gathered.unlisted) {
    text += UnlistedFolderMessage(FolderShown(unlisted.folder), unlisted.problem) + "\r\n";
  }
  for (const std::string& path : gathered.left_out_folders) {
    text += LeftOutFolderMessage(path) + "\r\n";
  }
  for (const std::string& path : gathered.left_out) {
    // The "=" that keeps it out lies in its name, or in a folder on its way.
    const bool in_name = syntax_.FileNamePart(path).find('=') != std::string_view::npos;
    text += LeftOutFileMessage(path, in_name) + "\r\n";
  }
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    if (!IsPassedOver(plan.lines[i])) continue;
    // A line given back is shown as the undo file holds it, swapped; a line
    // of this run's own sources with its folder, as the question would.
    const std::string_view line = list.LineAt(i);
    const std::string& folder = list.FolderAt(i);
    const std::string shown = plan.IsGivenBack(i)
                                  ? std::string(line)
                                  : syntax_.Resolved(folder, list::OldPartOf(line)) + "=" +
                                        syntax_.Resolved(folder, list::NewPartOf(line));
    text += PassedOverLineMessage(shown, plan.lines[i]) + "\r\n";
  }
  if (text.empty()) return false;
  something_failed_ = true;
  Warn(text, silent_);
  return true;
}

// Leaves something_failed_ alone: finding nothing to rename does not by itself change the exit
// code.
void Report::TellNothingToDo() {
  if (silent_) return;
  conversation_.ShowBox(NothingToDoMessage(), ProgramCaption(), platform::BoxKind::kWarning);
  ShowShortHelp(conversation_);
}

void Report::TellAnotherRun(const std::string& folder) {
  something_failed_ = true;
  Warn(AnotherRunMessage(FolderShown(folder)), silent_);
}

// Declining is not a failure, so the flag stays as it was and the list of failures is empty.
void Report::TellNothingRenamed() {
  if (!silent_) conversation_.ReportOutcome(NothingRenamedMessage(), {}, ProgramCaption());
}

void Report::TellRefusedNames(const std::string& refusals) { Warn(refusals, silent_); }

void Report::TellOutcome(const Gathered& gathered, const RunPlan& plan,
                         const ApplyOutcome& outcome) {
  // Must precede the silent return, or a silent run with failed moves would exit with 0.
  if (!outcome.failed.empty()) something_failed_ = true;
  if (silent_) return;
  const list::RenamingList& list = gathered.list;
  std::vector<std::string> failures;
  for (const FailedMove& failure : outcome.failed) {
    // failure.line is an index into the gathered list, so the list must still have the line order
    // it had when the moves were made.
    const std::string_view line = list.LineAt(failure.line);
    const std::string& folder = list.FolderAt(failure.line);
    failures.push_back(FailedMoveMessage(syntax_.Resolved(folder, list::OldPartOf(line)),
                                         syntax_.Resolved(folder, list::NewPartOf(line)),
                                         failure.result));
  }
  // Settled lines were planned as moves but are counted as already named. With 10 planned moves, 3
  // settled and 2 already named, this reports 7 moves and 5 already named. The settled count must
  // not exceed the planned moves, since the unsigned difference would wrap.
  const std::size_t moves = plan.Count(LinePlan::kMove) - outcome.settled;
  const std::size_t already_named = plan.Count(LinePlan::kAlreadyNamed) + outcome.settled;
  // Adds lines the user left out to those the plan passes over, plus the files and folders that
  // gathering kept out of the list and so have no line in the plan.
  const std::size_t passed_over = plan.PassedOverCount() + plan.Count(LinePlan::kLeftOut) +
                                  gathered.left_out.size() + gathered.left_out_folders.size() +
                                  gathered.unlisted.size();
  conversation_.ReportOutcome(
      RenamedCountMessage(outcome.moved.size(), moves, already_named, passed_over), failures,
      ProgramCaption());
}

void Report::TellLinksReplaced(const std::vector<std::string>& folders) {
  // What the link led to was neither read nor changed; the record is sound.
  std::string text;
  for (const std::string& folder : folders) {
    if (!text.empty()) text += "\r\n";
    text += LinkReplacedMessage(UndoFileShown(folder));
  }
  if (!text.empty()) Warn(text, silent_);
}

std::string Report::UndoFileShown(const std::string& undo_folder) const {
  // With no name for the current folder, the bare file name is shown instead of one placed behind
  // the "." that FolderShown would give.
  if (undo_folder.empty() && !current_folder_) return sources::UndoFileName();
  const std::string folder = FolderShown(undo_folder);
  // A folder already ending in a delimiter, such as "/", takes the file name directly, so no
  // second delimiter appears. back() needs a folder that is not empty.
  const bool at_root = syntax_.IsDelimiter(folder.back());
  return at_root ? folder + sources::UndoFileName()
                 : syntax_.PrefixOf(folder) + sources::UndoFileName();
}

std::string Report::FolderShown(const std::string& folder) const {
  if (!folder.empty()) return folder;
  return current_folder_.value_or(std::string("."));
}

// The silence is a parameter because notices and unnamed arguments bring their own, while later
// messages pass silent_.
void Report::Warn(const std::string& text, bool silent) {
  if (!silent) conversation_.ShowBox(text, ProgramCaption(), platform::BoxKind::kWarning);
}

std::string Report::NoticeText(const Notice& notice) const {
  switch (notice.kind) {
    case Notice::Kind::kNoLexicon:
      return NoLexiconMessage();
    case Notice::Kind::kUnnamableFolders: {
      std::vector<std::string> holding;
      for (const std::string& below : notice.below) {
        // An empty entry stands for the walked folder itself, so it is shown by its own name
        // rather than as a bare prefix.
        holding.push_back(below.empty() ? FolderShown(notice.folder)
                                        : syntax_.PrefixOf(notice.folder) + below);
      }
      return UnnamableFoldersMessage(holding);
    }
    case Notice::Kind::kOtherMountFolders:
    case Notice::Kind::kFoldersListedAlready: {
      std::vector<std::string> folders;
      for (const std::string& below : notice.below) {
        folders.push_back(syntax_.PrefixOf(notice.folder) + below);
      }
      return notice.kind == Notice::Kind::kOtherMountFolders ? OtherMountFoldersMessage(folders)
                                                             : FoldersListedAlreadyMessage(folders);
    }
    case Notice::Kind::kOwnFolderUnknown:
      return OwnFolderUnknownMessage();
    case Notice::Kind::kProgramFolderRefused:
      // Leaves the switch for the return below it, which gives the function a value on every path.
      break;
  }
  return ProgramFolderRefusedMessage(notice.folder);
}

}  // namespace zuleko::control
