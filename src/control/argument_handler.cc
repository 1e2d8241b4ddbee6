#include "control/argument_handler.h"

#include <initializer_list>
#include <utility>

#include "control/argument_spellings.h"
#include "control/help.h"
#include "control/lexicon_files.h"
#include "control/messages.h"
#include "convert/name_converter.h"
#include "list/pair_line.h"
#include "sources/folder_scan.h"
#include "sources/tree_scan.h"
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
  const Continuation continuation = HandleOne(argument);
  // The lines this argument added keep their letter case when the smart
  // converter made them.
  state_.CaseKept.resize(list_.LineCount(), state_.Smart);
  return continuation;
}

Continuation ArgumentHandler::HandleOne(const Argument& argument) {
  if (!argument) {
    // A name with no CP1251 form was given on purpose but can never be acted
    // on; listing the current folder in its place would rename files nobody
    // chose.
    state_.NeedDefaultScan = false;
    if (traits_.unnamed_paths_reported) NoteUnnamed(UnusableArgumentMessage());
    return Continuation::kGoOn;
  }
  const std::string& as_typed = *argument;
  Continuation continuation = Continuation::kGoOn;
  const bool may_be_option = !state_.OptionsEnded;
  if (traits_.command_line_tool && may_be_option && HandleToolOption(as_typed, continuation)) {
    return continuation;
  }
  const ArgumentSpellings spellings = SpellArgument(as_typed, traits_, may_be_option);
  const bool is_option = may_be_option && HandleOption(spellings.option, continuation);
  if (continuation == Continuation::kEndRun) return continuation;
  if (is_option && !traits_.options_may_name_paths) return Continuation::kGoOn;
  return HandlePath(spellings, is_option);
}

bool ArgumentHandler::HandleToolOption(const std::string& argument, Continuation& continuation) {
  if (IsAnyOf(argument, {"--help", "-h"})) {
    ReportUnnamedPaths();
    ShowCommandLineHelp(conversation_);
    continuation = Continuation::kEndRun;
  } else if (IsAnyOf(argument, {"--version", "-V"})) {
    conversation_.Print(VersionLine());
    continuation = Continuation::kEndRun;
  } else if (argument == "--") {
    state_.OptionsEnded = true;
  } else if (IsAnyOf(argument, {"--dry-run", "-n"})) {
    state_.DryRun = true;
  } else if (argument == "--smart") {
    TurnSmartOn();
  } else if (IsAnyOf(argument, {"--recursive", "-r"})) {
    state_.SubDirs = true;
  } else if (argument == "--dirnames") {
    state_.DirNames = true;
  } else {
    return false;
  }
  return true;
}

bool ArgumentHandler::HandleOption(const std::string& lowered, Continuation& continuation) {
  if (IsAnyOf(lowered, {"/?", "/h", "/help"})) {
    ShowHelpNow();
    continuation = Continuation::kEndRun;
  } else if (IsAnyOf(lowered, {"/silent", "/s"})) {
    state_.Silent = true;
  } else if (IsAnyOf(lowered, {"/nocap", "/nc"})) {
    state_.NoCap = true;
  } else if (IsAnyOf(lowered, {"/nodic", "/nd"})) {
    state_.NoDic = true;
  } else if (IsAnyOf(lowered, {"/nofilt", "/nf"})) {
    state_.NoFilt = true;
  } else if (IsAnyOf(lowered, {"/smart", "/sm"})) {
    TurnSmartOn();
  } else if (IsAnyOf(lowered, {"/subdirs", "/sd"})) {
    state_.SubDirs = true;
  } else if (IsAnyOf(lowered, {"/dirnames", "/dn"})) {
    state_.DirNames = true;
  } else if (IsAnyOf(lowered, {"/p", "/prog"})) {
    ListProgramFolder();
  } else if (IsAnyOf(lowered, {"/w", "/work"})) {
    ListCurrentFolder();
  } else {
    return false;
  }
  return true;
}

// An option that names no path is no path that names nothing.
Continuation ArgumentHandler::HandlePath(const ArgumentSpellings& spellings, bool is_option) {
  const std::string& path = spellings.path;
  if (syntax_.IsPattern(path)) {
    // A wildcard names no one file: it is a source given that adds nothing,
    // never a reason to list the current folder in its place.
    state_.NeedDefaultScan = false;
    if (traits_.unnamed_paths_reported && !is_option)
      NoteUnnamed(NoSuchPathMessage(spellings.shown));
    return Continuation::kGoOn;
  }
  // An empty path names no entry, whatever a platform makes of it.
  const platform::EntryKind kind =
      path.empty() ? platform::EntryKind::kNothing : files_.Probe(path);
  switch (kind) {
    case platform::EntryKind::kFolder:
      ListFolder(path);
      state_.UndoDir = path;
      state_.NeedDefaultScan = false;
      return Continuation::kGoOn;
    case platform::EntryKind::kFile:
      return HandleFile(spellings);
    case platform::EntryKind::kNothing:
      break;
  }
  // A path that names nothing, a typo most likely, is still a source given:
  // the current folder is never renamed in its place. An argument of blanks
  // alone is no path at all, unless paths are taken exactly as given.
  const bool path_given = !is_option && (!path.empty() || traits_.paths_exactly_as_given);
  if (path_given && traits_.unnamed_paths_reported) {
    state_.NeedDefaultScan = false;
    NoteUnnamed(NoSuchPathMessage(spellings.shown));
  }
  return Continuation::kGoOn;
}

Continuation ArgumentHandler::HandleFile(const ArgumentSpellings& spellings) {
  const std::string& path = spellings.path;
  const std::string folder(syntax_.FolderOf(path));
  state_.UndoDir = folder;
  state_.NeedDefaultScan = false;
  if (!sources::HasUndoFileName(spellings.lowered, syntax_)) {
    // The line names the file within its folder; a bare name lies in the
    // base folder, where an undo file or /prog has set one.
    const std::string& shown = spellings.shown;
    const std::string_view shown_folder = syntax_.SystemPathPrefix(shown);
    const std::string_view name = std::string_view(shown).substr(shown_folder.size());
    list_.SetFolder(shown_folder.empty() ? syntax_.PrefixOf(state_.BaseDir)
                                         : std::string(shown_folder));
    if (!list::AddPairLine(name, ConvertNow(std::string(name)), list_)) {
      state_.LeftOut.push_back(shown);
    }
    return Continuation::kGoOn;
  }
  state_.BaseDir = folder;
  // Its lines lie in its own folder, wherever the run was started from.
  std::optional<sources::UndoFileLines> lines =
      sources::LoadUndoFile(path, syntax_.PrefixOf(state_.BaseDir), list_, files_);
  // The old names come back exactly as they were.
  state_.CaseKept.assign(list_.LineCount(), false);
  // Pairs gathered before it are gone, and so are their files left out.
  state_.LeftOut.clear();
  state_.Unlisted.clear();
  state_.Walks.clear();
  state_.GivenBack.reset();
  if (!lines) {
    // The silent flag counts as it stands here: one given after the undo
    // file has not been seen yet.
    ReportUnnamedPaths();
    if (!state_.Silent) {
      conversation_.ShowBox(UndoLoadErrorMessage(), ProgramCaption(), platform::BoxKind::kError);
    }
    state_.SomethingFailed = true;
    return Continuation::kEndRun;
  }
  state_.GivenBack = GivenBackUndoFile{state_.BaseDir, *std::move(lines)};
  return Continuation::kGoOn;
}

void ArgumentHandler::ListProgramFolder() {
  state_.NeedDefaultScan = false;
  const std::optional<std::string> own_path = files_.OwnPath();
  if (!own_path) {
    // A folder that cannot be named is not listed.
    if (traits_.command_line_tool) {
      Warn(OwnFolderUnknownMessage());
      state_.SomethingFailed = true;
    }
    return;
  }
  const std::string folder(syntax_.FolderOf(*own_path));
  if (files_.IsProgramFolder(folder)) {
    // The option is for a program kept in the folder it works on; an
    // installed program's folder holds other programs, never music.
    Warn(ProgramFolderRefusedMessage(folder));
    state_.SomethingFailed = true;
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
  if (state_.SubDirs || state_.DirNames) {
    ListTree(folder);
  } else {
    sources::ScanResult result = sources::ScanFolder(folder, ScanOptionsNow(), list_, files_);
    for (std::string& path : result.left_out) state_.LeftOut.push_back(std::move(path));
    if (result.problem) state_.Unlisted.emplace_back(folder, *result.problem);
  }
  // Its lines keep their letter case when the smart converter made them.
  state_.CaseKept.resize(list_.LineCount(), state_.Smart);
}

void ArgumentHandler::ListTree(const std::string& folder) {
  sources::TreeScan walk =
      sources::ScanTree(folder, ScanOptionsNow(), {state_.SubDirs, state_.DirNames}, list_, files_);
  for (std::string& path : walk.left_out) state_.LeftOut.push_back(std::move(path));
  walk.left_out.clear();
  if (walk.problem) {
    state_.Unlisted.emplace_back(folder, *walk.problem);
    return;
  }
  if (!walk.unnamable_in.empty()) {
    std::vector<std::string> holding;
    for (const std::string& below : walk.unnamable_in) {
      holding.push_back(below.empty() ? FolderShown(folder) : syntax_.PrefixOf(folder) + below);
    }
    Warn(UnnamableFoldersMessage(holding));
  }
  state_.Walks.push_back(std::move(walk));
}

std::string ArgumentHandler::FolderShown(const std::string& folder) {
  if (!folder.empty()) return folder;
  return files_.CurrentFolder().value_or(std::string("."));
}

sources::ScanOptions ArgumentHandler::ScanOptionsNow() {
  return {state_.NoFilt, state_.NoDic, state_.Smart ? smart_.get() : nullptr};
}

std::string ArgumentHandler::ConvertNow(const std::string& path) {
  if (state_.Smart) return smart_->ConvertFileName(path, syntax_);
  return convert::ConvertFileName(path, state_.NoDic, syntax_);
}

void ArgumentHandler::TurnSmartOn() {
  state_.Smart = true;
  if (smart_) return;
  lexicon_ = LoadLexicon(files_);
  if (!lexicon_) Warn(NoLexiconMessage());
  smart_ = std::make_unique<convert::SmartConverter>(lexicon_ ? &*lexicon_ : nullptr);
}

void ArgumentHandler::Warn(const std::string& message) {
  if (!state_.Silent) conversation_.ShowBox(message, ProgramCaption(), platform::BoxKind::kWarning);
}

void ArgumentHandler::NoteUnnamed(std::string line) {
  unnamed_.push_back(std::move(line));
  if (traits_.command_line_tool) state_.SomethingFailed = true;
}

void ArgumentHandler::ReportUnnamedPaths() {
  if (unnamed_.empty()) return;
  std::string lines;
  for (const std::string& line : unnamed_) {
    if (!lines.empty()) lines += "\r\n";
    lines += line;
  }
  unnamed_.clear();
  Warn(lines);
}

void ArgumentHandler::ShowHelpNow() {
  ReportUnnamedPaths();
  ShowHelp(conversation_);
}

}  // namespace zuleko::control
