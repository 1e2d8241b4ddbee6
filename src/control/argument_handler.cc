#include "control/argument_handler.h"

#include <initializer_list>

#include "control/help.h"
#include "control/messages.h"
#include "convert/name_converter.h"
#include "list/pair_line.h"
#include "sources/folder_scan.h"
#include "sources/undo_file.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::control {
namespace {

bool IsAnyOf(const std::string& text, std::initializer_list<const char*> options) {
  for (const char* option : options) {
    if (text == option) return true;
  }
  return false;
}

}  // namespace

Continuation ArgumentHandler::Handle(const Argument& argument) {
  if (!argument) {
    // A name with no CP1251 form was given on purpose but can never be acted
    // on; listing the current folder in its place would rename files nobody
    // chose.
    state_.NeedDefaultScan = false;
    if (traits_.command_line_tool) {
      Warn(UnusableArgumentMessage());
      state_.SomethingUndone = true;
    }
    return Continuation::kGoOn;
  }
  const std::string& as_typed = *argument;
  Continuation continuation = Continuation::kGoOn;
  if (traits_.command_line_tool) {
    if (state_.OptionsEnded) return HandlePath(as_typed, as_typed, text::LowerCase(as_typed));
    if (HandleToolOption(as_typed, continuation)) return continuation;
  }

  const std::string trimmed = text::TrimControlBytes(as_typed);
  const std::string lowered = text::LowerCase(trimmed);
  const bool is_option = HandleOption(lowered, continuation);
  if (continuation == Continuation::kEndRun) return continuation;
  if (is_option && !traits_.options_may_name_paths) return Continuation::kGoOn;

  // Where the file system keeps blanks at the ends of names, the argument as
  // typed is the path; trimming it could name another file. Where it ignores
  // letter case, the lowered text names the same file.
  if (traits_.paths_exactly_as_given) {
    const std::string lowered_as_typed = text::LowerCase(as_typed);
    const std::string& path = traits_.names_ignore_case ? lowered_as_typed : as_typed;
    return HandlePath(path, as_typed, lowered_as_typed);
  }
  const std::string& path = traits_.names_ignore_case ? lowered : trimmed;
  return HandlePath(path, trimmed, lowered);
}

bool ArgumentHandler::HandleToolOption(const std::string& argument, Continuation& continuation) {
  if (IsAnyOf(argument, {"--help", "-h"})) {
    ShowHelp(conversation_);
    continuation = Continuation::kEndRun;
  } else if (IsAnyOf(argument, {"--version", "-V"})) {
    conversation_.Print(VersionLine());
    continuation = Continuation::kEndRun;
  } else if (argument == "--") {
    state_.OptionsEnded = true;
  } else if (IsAnyOf(argument, {"--dry-run", "-n"})) {
    state_.DryRun = true;
  } else {
    return false;
  }
  return true;
}

bool ArgumentHandler::HandleOption(const std::string& lowered, Continuation& continuation) {
  if (IsAnyOf(lowered, {"/?", "/h", "/help"})) {
    ShowHelp(conversation_);
    continuation = Continuation::kEndRun;
  } else if (IsAnyOf(lowered, {"/silent", "/s"})) {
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
    return false;
  }
  return true;
}

// `path` is what the file system is asked about, `as_given` what the pair
// line's old part holds, `lowered` what the undo file's name is compared with.
Continuation ArgumentHandler::HandlePath(const std::string& path, const std::string& as_given,
                                         const std::string& lowered) {
  if (syntax_.IsPattern(path)) {
    // A wildcard names no one file: it is a source given that adds nothing,
    // never a reason to list the current folder in its place.
    state_.NeedDefaultScan = false;
    return Continuation::kGoOn;
  }
  bool named = false;
  if (!path.empty() && files_.FolderExists(path)) {
    ListFolder(path);
    state_.UndoDir = path;
    state_.NeedDefaultScan = false;
    named = true;
  }
  const bool is_file = !path.empty() && files_.FileExists(path);
  if (is_file) {
    // The line names the file within its folder; a bare name lies in the
    // base folder, where an undo file or /prog has set one.
    const std::string_view folder = syntax_.SystemPathPrefix(as_given);
    const std::string_view name = std::string_view(as_given).substr(folder.size());
    list_.SetFolder(!folder.empty() || state_.BaseDir.empty()
                        ? std::string(folder)
                        : state_.BaseDir + syntax_.Separator());
    if (!list::AddPairLine(name, convert::ConvertFileName(name, state_.NoDic, syntax_), list_)) {
      state_.LeftOut.push_back(as_given);
    }
    state_.UndoDir = std::string(syntax_.FolderOf(path));
    state_.NeedDefaultScan = false;
    named = true;
  }
  if (is_file && sources::HasUndoFileName(lowered, syntax_)) {
    state_.NeedDefaultScan = false;
    state_.BaseDir = std::string(syntax_.FolderOf(path));
    state_.UndoDir = state_.BaseDir;
    // Its lines lie in its own folder, wherever the run was started from.
    const std::string prefix =
        state_.BaseDir.empty() ? std::string() : state_.BaseDir + syntax_.Separator();
    std::optional<std::vector<std::string>> lines =
        sources::LoadUndoFile(path, prefix, list_, files_);
    // Pairs gathered before it are gone, and so are their files left out.
    state_.LeftOut.clear();
    state_.Unlisted.clear();
    state_.GivenBack.reset();
    if (!lines) {
      // The silent flag counts as it stands here: one given after the undo
      // file has not been seen yet.
      if (!state_.Silent) {
        conversation_.ShowBox(UndoLoadErrorMessage(), ProgramCaption(), platform::BoxKind::kError);
      }
      state_.SomethingUndone = true;
      return Continuation::kEndRun;
    }
    state_.GivenBack = GivenBackUndoFile{state_.BaseDir, *std::move(lines)};
  }
  if (!named && traits_.command_line_tool) {
    // A path that names nothing, a typo most likely, is still a source
    // given: the current folder is never renamed in its place.
    state_.NeedDefaultScan = false;
    Warn(NoSuchPathMessage(as_given));
    state_.SomethingUndone = true;
  }
  return Continuation::kGoOn;
}

void ArgumentHandler::ListProgramFolder() {
  state_.NeedDefaultScan = false;
  const std::optional<std::string> own_path = files_.OwnPath();
  if (!own_path) {
    // A folder that cannot be named is not listed.
    if (traits_.command_line_tool) {
      Warn(OwnFolderUnknownMessage());
      state_.SomethingUndone = true;
    }
    return;
  }
  const std::string folder(syntax_.FolderOf(*own_path));
  if (files_.IsProgramFolder(folder)) {
    // The option is for a program kept in the folder it works on; an
    // installed program's folder holds other programs, never music.
    Warn(ProgramFolderRefusedMessage(folder));
    state_.SomethingUndone = true;
    return;
  }
  state_.BaseDir = folder;
  state_.UndoDir = state_.BaseDir;
  ListFolder(state_.BaseDir);
}

void ArgumentHandler::ListCurrentFolder() {
  state_.NeedDefaultScan = false;
  const std::optional<std::string> current = files_.CurrentFolder();
  if (!current) return;
  state_.UndoDir = *current;
  ListFolder(state_.UndoDir);
}

void ArgumentHandler::ListFolder(const std::string& folder) {
  sources::ScanResult result =
      sources::ScanFolder(folder, {state_.NoFilt, state_.NoDic}, list_, files_);
  for (std::string& path : result.left_out) state_.LeftOut.push_back(std::move(path));
  if (result.problem) state_.Unlisted.emplace_back(folder, *result.problem);
}

void ArgumentHandler::Warn(const std::string& message) {
  if (!state_.Silent) conversation_.ShowBox(message, ProgramCaption(), platform::BoxKind::kWarning);
}

}  // namespace zuleko::control
