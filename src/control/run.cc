#include "control/run.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "control/apply_list.h"
#include "control/gather.h"
#include "control/messages.h"
#include "control/rename_question.h"
#include "control/report.h"
#include "control/run_plan.h"
#include "control/settled_lines.h"
#include "control/undo_records.h"
#include "convert/capitalization.h"

namespace zuleko::control {
namespace {

// How far a run got, for the report of an error it does not handle.
struct RunProgress {
  // The undo file that holds every move made, once the moves have begun;
  // empty before.
  std::string undo_file_of_moves;
};

// Asks until the user answers No, or Yes with rows that can all go ahead: a
// corrected name that cannot be taken is said and asked again with the
// rows as the user left them, or, where it cannot be asked again (a text
// editor), ends the run with nothing renamed.
bool Ask(ShownList& shown, const Gathered& gathered, const RunRequest& request, Report& report,
         platform::FileSystem& files, platform::Conversation& conversation) {
  shown.UntickTakenNames(files);
  platform::RenameQuestion question = shown.Question();
  if (gathered.given_back) {
    question.give_back = GiveBackLine(report.UndoFileShown(gathered.given_back->folder));
  }
  question.in_editor = request.edit_list;
  for (;;) {
    const platform::RenameAnswer answer = conversation.AskToRename(question);
    if (!answer) return false;
    const std::optional<std::string> refusal = shown.Take(answer, files);
    if (!refusal) return true;
    report.TellRefusedNames(*refusal);
    if (!answer.may_ask_again) return false;
  }
}

// The run, stage by stage: read, gather, plan, ask, record and apply, each
// handing its result to the next; the report tells what each came to.
int Run(const std::vector<Argument>& arguments, const Conventions& conventions,
        platform::FileSystem& files, platform::Conversation& conversation, RunProgress& progress) {
  const text::PathSyntax& syntax = files.Syntax();
  const RunRequest request = ReadRequest(arguments, conventions);
  Gathered gathered = Gather(request, conventions, files);
  Report report(conventions, conversation, syntax, files.CurrentFolder(), gathered.silent);
  if (report.TellGathered(gathered, request.ending)) return report.ExitCode();

  list::RenamingList& list = gathered.list;
  if (!request.no_cap) convert::CapitalizeNewNames(list, syntax);
  const bool gives_back = gathered.given_back.has_value();
  UndoFolders undo_folders =
      UndoFoldersOf(gathered.undo_folder, gathered.walks, gives_back, syntax);
  KnowRecordFolders(undo_folders, files);
  const std::size_t given_back = gives_back ? gathered.given_back->lines.size() : 0;
  RunPlan plan = PlanRun(list, given_back, syntax.PrefixOf(gathered.undo_folder), files,
                         undo_folders.tree_prefixes);
  const std::size_t settled = SettleGivenBackLines(list, plan, files);
  const bool passed_over = report.TellPassedOver(gathered, plan);
  const bool moves = plan.Count(LinePlan::kMove) > 0;
  // A give-back whose files all bear their old names already (a give-back
  // stopped after its last move) still takes those lines out of its record.
  if (!moves && settled == 0) {
    // A warning said why (lines passed over, or arguments that all named
    // nothing); only a list without a word of it is nothing to do.
    if (!passed_over && !gathered.named_nothing) report.TellNothingToDo();
    return report.ExitCode();
  }
  if (request.dry_run) {
    PrintList(ShownList(list, plan, syntax), conversation);
    return report.ExitCode();
  }

  // Held from before the question to the end of the run, so that two runs
  // in one folder never write the same undo file: the record of one run's
  // moves could be replaced by the other's.
  // The top of every tree walked is held too: a run on a folder inside it
  // would rename what this run's lines name.
  std::vector<std::unique_ptr<platform::FolderLock>> locks;
  for (const std::string& folder : undo_folders.locked) {
    locks.push_back(files.TryLockFolder(folder));
    if (!locks.back()) {
      report.TellAnotherRun(folder);
      return report.ExitCode();
    }
  }
  // What the user chose: the rows left out are marked in it, and the names
  // corrected are written into the list. Built only to be asked: a silent
  // run shows nothing, and nothing is asked where nothing will be renamed.
  RunPlan chosen = plan;
  if (!gathered.silent && moves) {
    ShownList shown(list, plan, syntax);
    if (!Ask(shown, gathered, request, report, files, conversation)) {
      report.TellNothingRenamed();
      return report.ExitCode();
    }
    shown.Settle(list, chosen);
    if (shown.LeftOutATakenName()) report.TellTakenNamesLeftOut();
  }

  // The undo files are written whole before any file is moved: if a write
  // fails, nothing has changed; if the run is stopped while moving, the
  // record of every old name is already on disk. Once the moves are made
  // each is written again with only what happened, so that it never names
  // a move that did not happen; a record left with no line is removed.
  UndoRecords records(undo_folders.records, undo_folders.identities,
                      gives_back ? &gathered.given_back->lines : nullptr, files);
  records.WriteAhead(list, chosen);
  for (const std::string& folder : records.FoldersWritten()) {
    if (!progress.undo_file_of_moves.empty()) progress.undo_file_of_moves += ", ";
    progress.undo_file_of_moves += report.UndoFileShown(folder);
  }
  const ApplyOutcome outcome = ApplyList(list, chosen, files, gathered.listed_folders);
  records.WriteAfter(list, chosen, outcome);
  report.TellLinksReplaced(records.LinksReplaced());
  report.TellOutcome(gathered, chosen, outcome);
  return report.ExitCode();
}

void ReportUnexpected(const std::string& description, const RunProgress& progress,
                      platform::Conversation& conversation) {
  conversation.ReportUnexpectedError(
      UnexpectedErrorMessage(description, progress.undo_file_of_moves), ProgramCaption());
}

}  // namespace

int RunAndReport(const std::vector<Argument>& arguments, const Conventions& conventions,
                 platform::FileSystem& files, platform::Conversation& conversation) {
  RunProgress progress;
  try {
    return Run(arguments, conventions, files, conversation, progress);
  } catch (const std::bad_alloc&) {
    ReportUnexpected(OutOfMemoryDescription(), progress, conversation);
  } catch (const platform::FileError& error) {
    ReportUnexpected(FileErrorDescription(error.operation(), error.path(), error.reason()),
                     progress, conversation);
  } catch (const std::exception& error) {
    ReportUnexpected(error.what(), progress, conversation);
  } catch (...) {
    ReportUnexpected(UnknownErrorDescription(), progress, conversation);
  }
  return 1;
}

}  // namespace zuleko::control
