#include "control/run.h"

#include <exception>
#include <new>

#include "control/apply_list.h"
#include "control/help.h"
#include "control/messages.h"
#include "control/run_state.h"
#include "convert/capitalization.h"
#include "convert/name_converter.h"
#include "list/pair_line.h"
#include "list/renaming_list.h"
#include "sources/folder_scan.h"
#include "sources/undo_file.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::control {
namespace {

enum class Continuation { kGoOn, kEndRun };

bool IsAnyOf(const std::string& text, std::initializer_list<const char*> options) {
  for (const char* option : options) {
    if (text == option) return true;
  }
  return false;
}

class Run {
 public:
  explicit Run(platform::Platform& platform) : platform_(platform), syntax_(platform.Syntax()) {}

  int Execute(const std::vector<Argument>& arguments) {
    for (const Argument& argument : arguments) {
      if (!argument) {
        // A name with no CP1251 form was given on purpose but can never be
        // acted on; listing the current folder in its place would rename
        // files nobody chose.
        state_.NeedDefaultScan = false;
        continue;
      }
      if (HandleArgument(*argument) == Continuation::kEndRun) return 0;
    }
    if (state_.NeedDefaultScan) sources::ScanFolder(state_.BaseDir, state_, list_, platform_);

    if (list_.LineCount() == 0) {
      if (!state_.Silent) {
        platform_.ShowBox(NothingToDoMessage(), ProgramCaption(), platform::BoxKind::kWarning);
        ShowShortHelp(platform_);
      }
      return 0;
    }
    if (!state_.NoCap) convert::CapitalizeNewNames(list_, syntax_);

    state_.GoAhead = state_.Silent || platform_.ShowBox(list_.ListText(), ConfirmCaption(),
                                                        platform::BoxKind::kQuestion);
    // The separator is appended whatever the last character; a doubled one
    // (after a root) names the same place.
    if (!state_.BaseDir.empty()) state_.BaseDir += syntax_.Separator();
    if (!state_.UndoDir.empty()) state_.UndoDir += syntax_.Separator();
    if (state_.GoAhead) {
      // The undo file is written before any file is moved: if the write
      // fails, nothing has changed; if the run is stopped while moving, the
      // record of every old name is already on disk.
      sources::SaveUndoFile(state_.UndoDir, list_, platform_);
      ApplyList(list_, state_.BaseDir, platform_);
    }
    return 0;
  }

 private:
  // Every check is made for every argument; only help and a failed undo-file
  // load end the run.
  Continuation HandleArgument(const std::string& argument) {
    const std::string trimmed = text::TrimControlBytes(argument);
    const std::string lowered = text::LowerCase(trimmed);
    // Where the file system heeds letter case, the lowered text would name
    // another path, or none; there the path is used as typed.
    const std::string& path = platform_.Traits().names_ignore_case ? lowered : trimmed;

    if (IsAnyOf(lowered, {"/?", "/h", "/help"})) {
      ShowHelp(platform_);
      return Continuation::kEndRun;
    }
    bool is_option = true;
    if (IsAnyOf(lowered, {"/silent", "/s"})) {
      state_.Silent = true;
    } else if (IsAnyOf(lowered, {"/nocap", "/nc"})) {
      state_.NoCap = true;
    } else if (IsAnyOf(lowered, {"/nodic", "/nd"})) {
      state_.NoDic = true;
    } else if (IsAnyOf(lowered, {"/nofilt", "/nf"})) {
      state_.NoFilt = true;
    } else if (IsAnyOf(lowered, {"/p", "/prog"})) {
      ListProgramFolder();
    } else if (IsAnyOf(lowered, {"/w", "/work"})) {
      ListCurrentFolder();
    } else {
      is_option = false;
    }
    if ((is_option && !platform_.Traits().options_may_name_paths) || path.empty()) {
      return Continuation::kGoOn;
    }

    if (platform_.FolderExists(path)) {
      sources::ScanFolder(path, state_, list_, platform_);
      state_.UndoDir = path;
      state_.NeedDefaultScan = false;
    }
    const bool is_file = platform_.FileExists(path);
    if (is_file) {
      list::AddPairLine(trimmed, convert::ConvertFileName(trimmed, state_.NoDic, syntax_), list_);
      state_.UndoDir = std::string(syntax_.FolderOf(path));
      state_.NeedDefaultScan = false;
    }
    if (is_file && sources::HasUndoFileName(lowered, syntax_)) {
      state_.NeedDefaultScan = false;
      if (!sources::LoadUndoFile(path, state_, list_, platform_)) return Continuation::kEndRun;
    }
    return Continuation::kGoOn;
  }

  void ListProgramFolder() {
    state_.NeedDefaultScan = false;
    const std::optional<std::string> own_path = platform_.OwnPath();
    if (!own_path) return;  // a folder that cannot be named is not listed
    state_.BaseDir = std::string(syntax_.FolderOf(*own_path));
    state_.UndoDir = state_.BaseDir;
    sources::ScanFolder(state_.BaseDir, state_, list_, platform_);
  }

  void ListCurrentFolder() {
    state_.NeedDefaultScan = false;
    const std::optional<std::string> current = platform_.CurrentFolder();
    if (!current) return;
    state_.UndoDir = *current;
    sources::ScanFolder(state_.UndoDir, state_, list_, platform_);
  }

  platform::Platform& platform_;
  const text::PathSyntax& syntax_;
  RunState state_;
  list::RenamingList list_;
};

}  // namespace

int RunProgram(const std::vector<Argument>& arguments, platform::Platform& platform) {
  return Run(platform).Execute(arguments);
}

int RunAndReport(const std::vector<Argument>& arguments, platform::Platform& platform) {
  try {
    return RunProgram(arguments, platform);
  } catch (const std::bad_alloc&) {
    platform.ReportUnexpectedError(text::Cp1251FromUtf8Literal("Недостаточно памяти."));
  } catch (const std::exception& error) {
    platform.ReportUnexpectedError(error.what());
  } catch (...) {
    platform.ReportUnexpectedError(text::Cp1251FromUtf8Literal("Неизвестная ошибка."));
  }
  return 1;
}

}  // namespace zuleko::control
