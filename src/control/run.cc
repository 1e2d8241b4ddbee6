#include "control/run.h"

#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "control/apply_list.h"
#include "control/help.h"
#include "control/messages.h"
#include "control/rename_question.h"
#include "control/run_state.h"
#include "convert/capitalization.h"
#include "list/renaming_list.h"
#include "sources/folder_scan.h"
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
    if (state_.NeedDefaultScan) handler.ScanDefaultFolder();

    if (list_.LineCount() == 0) {
      if (!state_.Silent) {
        conversation_.ShowBox(NothingToDoMessage(), ProgramCaption(), platform::BoxKind::kWarning);
        ShowShortHelp(conversation_);
      }
      return ExitCode();
    }
    if (!state_.NoCap) convert::CapitalizeNewNames(list_, syntax_, state_.CaseKept);
    // One text for the question and the undo file.
    const std::string list_text = list_.ListText();
    if (state_.DryRun) {
      conversation_.Print(list_text);
      return ExitCode();
    }

    // Held from before the question to the end of the run, so that two runs
    // in one folder never write the same undo file: the record of one run's
    // moves could be replaced by the other's.
    const std::unique_ptr<platform::FolderLock> lock = files_.TryLockFolder(state_.UndoDir);
    if (!lock) {
      if (!state_.Silent) {
        conversation_.ShowBox(AnotherRunMessage(UndoFolderShown()), ProgramCaption(),
                              platform::BoxKind::kWarning);
      }
      state_.SomethingFailed = true;
      return ExitCode();
    }
    const bool go_ahead =
        state_.Silent || conversation_.AskToRename(BuildRenameQuestion(list_, list_text, syntax_));
    if (!go_ahead) {
      Tell(NothingRenamedMessage(), {});
      return ExitCode();
    }
    RenameAndRecord(list_text);
    return ExitCode();
  }

 private:
  void RenameAndRecord(const std::string& list_text) {
    // The undo file is written whole before any file is moved: if the write
    // fails, nothing has changed; if the run is stopped while moving, the
    // record of every old name is already on disk. Once the moves are made
    // it is written again with only the moves that happened, last first, so
    // that it never names a move that did not happen; a run that moved
    // nothing leaves the undo file it found.
    const std::optional<std::string> before = sources::ReadUndoFileBefore(state_.UndoDir, files_);
    sources::SaveUndoFile(state_.UndoDir, list_text, files_);
    progress_.undo_file_of_moves = UndoFileShown();
    const ApplyOutcome outcome = ApplyList(list_, state_.BaseDir, files_);
    if (outcome.moved.empty()) {
      sources::PutBackUndoFile(state_.UndoDir, before, files_);
    } else if (outcome.moved.size() != 1 || list_.LineCount() != 1) {
      sources::SaveUndoFile(state_.UndoDir, sources::UndoTextOf(list_, outcome.moved), files_);
    }
    if (!outcome.failed.empty()) state_.SomethingFailed = true;

    std::vector<std::string> failures;
    for (const FailedMove& failure : outcome.failed) {
      const std::string& line = list_.LineAt(failure.line);
      failures.push_back(
          FailedMoveMessage(list::OldPartOf(line), list::NewPartOf(line), failure.result));
    }
    Tell(RenamedCountMessage(outcome.moved.size(), outcome.listed), failures);
  }

  void Tell(const std::string& summary, const std::vector<std::string>& failures) {
    if (!state_.Silent) conversation_.ReportOutcome(summary, failures, ProgramCaption());
  }

  // The undo file's folder as a user knows it: the current one when empty.
  std::string UndoFolderShown() {
    if (!state_.UndoDir.empty()) return state_.UndoDir;
    return files_.CurrentFolder().value_or(std::string());
  }

  // The undo file's path as a user knows it.
  std::string UndoFileShown() {
    const std::string folder = UndoFolderShown();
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
