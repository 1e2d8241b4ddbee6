#include "control/run.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "control/apply_list.h"
#include "control/help.h"
#include "control/messages.h"
#include "control/rename_question.h"
#include "control/run_plan.h"
#include "control/run_state.h"
#include "control/undo_records.h"
#include "convert/capitalization.h"
#include "list/pair_line.h"
#include "list/renaming_list.h"
#include "sources/undo_file.h"

namespace zuleko::control {
namespace {

// How far a run got, for the report of an error it does not handle.
struct RunProgress {
  // The undo file that holds every move made, once the moves have begun;
  // empty before.
  std::string undo_file_of_moves;
};

class Run {
 public:
  Run(platform::FileSystem& files, platform::Conversation& conversation, RunProgress& progress)
      : files_(files),
        conversation_(conversation),
        syntax_(files.Syntax()),
        traits_(files.Traits()),
        progress_(progress) {}

  int Execute(const std::vector<Argument>& arguments) {
    ArgumentHandler handler(state_, list_, files_, conversation_);
    for (const Argument& argument : arguments) {
      if (handler.Handle(argument) == Continuation::kEndRun) return ExitCode();
    }
    handler.ReportUnnamedPaths();
    if (state_.NeedDefaultScan) handler.ListFolder(state_.BaseDir);

    if (!state_.NoCap) convert::CapitalizeNewNames(list_, syntax_, state_.CaseKept);
    // A run that gives an undo file back keeps its record there, so that it
    // never rewrites two undo files; otherwise the last source decides.
    const std::string& undo_folder = state_.GivenBack ? state_.GivenBack->folder : state_.UndoDir;
    const UndoFolders undo_folders =
        UndoFoldersOf(undo_folder, state_.Walks, state_.GivenBack.has_value(), syntax_);
    const RunPlan plan = PlanRun(list_, GivenBackCount(), syntax_.PrefixOf(undo_folder), files_,
                                 undo_folders.tree_prefixes);
    const bool passed_over = TellWhatIsPassedOver(plan);
    if (plan.Count(LinePlan::kMove) == 0) {
      // The warning said why; only a list without a word of it is nothing to do.
      if (!passed_over && !state_.Silent) {
        conversation_.ShowBox(NothingToDoMessage(), ProgramCaption(), platform::BoxKind::kWarning);
        ShowShortHelp(conversation_);
      }
      return ExitCode();
    }
    if (state_.DryRun) {
      PrintList(ShownList(list_, plan, syntax_, state_.Walks), conversation_);
      return ExitCode();
    }

    // Held from before the question to the end of the run, so that two runs
    // in one folder never write the same undo file: the record of one run's
    // moves could be replaced by the other's.
    // The top of every tree walked is held too: a run on a folder inside it
    // would rename what this run's lines name.
    std::vector<std::unique_ptr<platform::FolderLock>> locks;
    for (const std::string& folder : undo_folders.locked) {
      locks.push_back(files_.TryLockFolder(folder));
      if (!locks.back()) {
        if (!state_.Silent) {
          conversation_.ShowBox(AnotherRunMessage(FolderShown(folder)), ProgramCaption(),
                                platform::BoxKind::kWarning);
        }
        state_.SomethingFailed = true;
        return ExitCode();
      }
    }
    // Built only to be asked: a silent run shows nothing.
    const bool go_ahead =
        state_.Silent ||
        conversation_.AskToRename(ShownList(list_, plan, syntax_, state_.Walks).Question());
    if (!go_ahead) {
      Tell(NothingRenamedMessage(), {});
      return ExitCode();
    }
    RenameAndRecord(plan, undo_folders.records);
    return ExitCode();
  }

 private:
  std::size_t GivenBackCount() const {
    return state_.GivenBack ? state_.GivenBack->lines.size() : 0;
  }

  // Shows, before anything is asked, the files and lines that the run will
  // pass over, and why. Returns whether there were any.
  bool TellWhatIsPassedOver(const RunPlan& plan) {
    std::string text;
    for (const auto& [folder, problem] : state_.Unlisted) {
      text += UnlistedFolderMessage(FolderShown(folder), problem) + "\r\n";
    }
    for (const std::string& path : state_.LeftOut) text += LeftOutFileMessage(path) + "\r\n";
    for (std::size_t i = 0; i < list_.LineCount(); ++i) {
      if (!IsPassedOver(plan.lines[i])) continue;
      // A line given back is shown as the undo file holds it, swapped; a line
      // of this run's own sources with its folder, as the question would.
      const std::string_view line = list_.LineAt(i);
      const std::string& folder = list_.FolderAt(i);
      const std::string shown = plan.IsGivenBack(i)
                                    ? std::string(line)
                                    : syntax_.Resolved(folder, list::OldPartOf(line)) + "=" +
                                          syntax_.Resolved(folder, list::NewPartOf(line));
      text += PassedOverLineMessage(shown, plan.lines[i]) + "\r\n";
    }
    if (text.empty()) return false;
    state_.SomethingFailed = true;
    if (!state_.Silent) conversation_.ShowBox(text, ProgramCaption(), platform::BoxKind::kWarning);
    return true;
  }

  void RenameAndRecord(const RunPlan& plan, const std::vector<std::string>& undo_folders) {
    // The undo files are written whole before any file is moved: if a write
    // fails, nothing has changed; if the run is stopped while moving, the
    // record of every old name is already on disk. Once the moves are made
    // each is written again with only what happened, so that it never names
    // a move that did not happen; a record left with no line is removed.
    UndoRecords records(undo_folders, state_.GivenBack ? &state_.GivenBack->lines : nullptr,
                        files_);
    records.WriteAhead(list_, plan);
    for (const std::string& folder : records.FoldersWritten()) {
      if (!progress_.undo_file_of_moves.empty()) progress_.undo_file_of_moves += ", ";
      progress_.undo_file_of_moves += UndoFileShown(folder);
    }
    const ApplyOutcome outcome = ApplyList(list_, plan, files_);
    records.WriteAfter(list_, plan, outcome);
    if (!outcome.failed.empty()) state_.SomethingFailed = true;
    TellLinksReplaced(records.LinksReplaced());

    // Said only where shown: a silent give-back of a large damaged record
    // would otherwise hold a message for every line it could not carry out.
    std::vector<std::string> failures;
    for (std::size_t f = 0; !state_.Silent && f < outcome.failed.size(); ++f) {
      const FailedMove& failure = outcome.failed[f];
      const std::string_view line = list_.LineAt(failure.line);
      const std::string& folder = list_.FolderAt(failure.line);
      failures.push_back(FailedMoveMessage(syntax_.Resolved(folder, list::OldPartOf(line)),
                                           syntax_.Resolved(folder, list::NewPartOf(line)),
                                           failure.result));
    }
    const std::size_t moves = plan.Count(LinePlan::kMove) - outcome.settled;
    const std::size_t already_named = plan.Count(LinePlan::kAlreadyNamed) + outcome.settled;
    Tell(RenamedCountMessage(
             outcome.moved.size(), moves, already_named,
             plan.PassedOverCount() + state_.LeftOut.size() + state_.Unlisted.size()),
         failures);
  }

  // A link at an undo file's name is no record: it was replaced, and what it
  // led to was neither read nor changed. Said once for each folder.
  void TellLinksReplaced(const std::vector<std::string>& folders) {
    if (folders.empty() || state_.Silent) return;
    std::string text;
    for (const std::string& folder : folders) {
      if (!text.empty()) text += "\r\n";
      text += LinkReplacedMessage(UndoFileShown(folder));
    }
    conversation_.ShowBox(text, ProgramCaption(), platform::BoxKind::kWarning);
  }

  void Tell(const std::string& summary, const std::vector<std::string>& failures) {
    if (!state_.Silent) conversation_.ReportOutcome(summary, failures, ProgramCaption());
  }

  // A folder as a user knows it: the current one when empty.
  std::string FolderShown(const std::string& folder) {
    if (!folder.empty()) return folder;
    return files_.CurrentFolder().value_or(std::string());
  }

  // The undo file's path as a user knows it.
  std::string UndoFileShown(const std::string& undo_folder) {
    const std::string folder = FolderShown(undo_folder);
    if (folder.empty()) return sources::UndoFileName();
    const bool at_root = syntax_.IsDelimiter(folder.back());
    return at_root ? folder + sources::UndoFileName()
                   : syntax_.PrefixOf(folder) + sources::UndoFileName();
  }

  int ExitCode() const { return traits_.command_line_tool && state_.SomethingFailed ? 2 : 0; }

  platform::FileSystem& files_;
  platform::Conversation& conversation_;
  const text::PathSyntax& syntax_;
  const platform::PlatformTraits& traits_;
  RunProgress& progress_;
  RunState state_;
  list::RenamingList list_;
};

void Report(const std::string& description, const RunProgress& progress,
            platform::Conversation& conversation) {
  conversation.ReportUnexpectedError(
      UnexpectedErrorMessage(description, progress.undo_file_of_moves), ProgramCaption());
}

}  // namespace

int RunProgram(const std::vector<Argument>& arguments, platform::FileSystem& files,
               platform::Conversation& conversation) {
  RunProgress progress;
  return Run(files, conversation, progress).Execute(arguments);
}

int RunAndReport(const std::vector<Argument>& arguments, platform::FileSystem& files,
                 platform::Conversation& conversation) {
  RunProgress progress;
  try {
    return Run(files, conversation, progress).Execute(arguments);
  } catch (const std::bad_alloc&) {
    Report(OutOfMemoryDescription(), progress, conversation);
  } catch (const platform::FileError& error) {
    Report(FileErrorDescription(error.operation(), error.path(), error.reason()), progress,
           conversation);
  } catch (const std::exception& error) {
    Report(error.what(), progress, conversation);
  } catch (...) {
    Report(UnknownErrorDescription(), progress, conversation);
  }
  return 1;
}

}  // namespace zuleko::control
