/*
 * Reads the arguments in one pass from left to right into a RunRequest. RequestReader looks each
 * one up in kOptions: an option changes the running state or adds a folder source, and anything
 * else becomes a path source. Each source copies the options in force at that moment, so order
 * matters. An option that ends the run stops the pass, and Finish then hands over what was read so
 * far.
 */
#include "control/request.h"

#include <array>
#include <string_view>
#include <utility>

#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::control {
namespace {

// What an option does, apart from its spelling: several spellings in kOptions may share one
// action, and Apply carries it out, so a new action needs a case there.
enum class OptionAction {
  kSilent,
  kNoCap,
  kNoDic,
  kNoFilt,
  kSmart,
  kSubfolders,
  kFolderNames,
  kProgramFolder,
  kCurrentFolder,
  kHelp,
  kCommandLineHelp,
  kVersion,
  kEndOfOptions,
  kDryRun,
  kEditList,
};

// How an option is written: the program's own form ("/nocap", in any letter
// case and with blanks around it), or a command-line tool's, taken exactly as
// written and understood only where the run follows those conventions.
enum class OptionForm { kProgram, kTool };

struct OptionSpellingEntry {
  // For kProgram this must be lower case without blanks around it, because it is compared with the
  // result of OptionSpelling.
  std::string_view spelling;
  OptionForm form;
  OptionAction action;
};

// Every option, each spelling once.
constexpr std::array<OptionSpellingEntry, 33> kOptions = {{
    {"/?", OptionForm::kProgram, OptionAction::kHelp},
    {"/h", OptionForm::kProgram, OptionAction::kHelp},
    {"/help", OptionForm::kProgram, OptionAction::kHelp},
    {"/silent", OptionForm::kProgram, OptionAction::kSilent},
    {"/s", OptionForm::kProgram, OptionAction::kSilent},
    {"/nocap", OptionForm::kProgram, OptionAction::kNoCap},
    {"/nc", OptionForm::kProgram, OptionAction::kNoCap},
    {"/nodic", OptionForm::kProgram, OptionAction::kNoDic},
    {"/nd", OptionForm::kProgram, OptionAction::kNoDic},
    {"/nofilt", OptionForm::kProgram, OptionAction::kNoFilt},
    {"/nf", OptionForm::kProgram, OptionAction::kNoFilt},
    {"/smart", OptionForm::kProgram, OptionAction::kSmart},
    {"/sm", OptionForm::kProgram, OptionAction::kSmart},
    {"/subdirs", OptionForm::kProgram, OptionAction::kSubfolders},
    {"/sd", OptionForm::kProgram, OptionAction::kSubfolders},
    {"/dirnames", OptionForm::kProgram, OptionAction::kFolderNames},
    {"/dn", OptionForm::kProgram, OptionAction::kFolderNames},
    {"/p", OptionForm::kProgram, OptionAction::kProgramFolder},
    {"/prog", OptionForm::kProgram, OptionAction::kProgramFolder},
    {"/w", OptionForm::kProgram, OptionAction::kCurrentFolder},
    {"/work", OptionForm::kProgram, OptionAction::kCurrentFolder},
    {"--help", OptionForm::kTool, OptionAction::kCommandLineHelp},
    {"-h", OptionForm::kTool, OptionAction::kCommandLineHelp},
    {"--version", OptionForm::kTool, OptionAction::kVersion},
    {"-V", OptionForm::kTool, OptionAction::kVersion},
    {"--", OptionForm::kTool, OptionAction::kEndOfOptions},
    {"--dry-run", OptionForm::kTool, OptionAction::kDryRun},
    {"-n", OptionForm::kTool, OptionAction::kDryRun},
    {"--edit", OptionForm::kTool, OptionAction::kEditList},
    {"--smart", OptionForm::kTool, OptionAction::kSmart},
    {"--recursive", OptionForm::kTool, OptionAction::kSubfolders},
    {"-r", OptionForm::kTool, OptionAction::kSubfolders},
    {"--dirnames", OptionForm::kTool, OptionAction::kFolderNames},
}};

// The form is part of the match. "--HELP" fails as a tool option, which is matched exactly, and
// its lowered form "--help" is then sought only among the program's options, so it ends up as a
// path. Null means no option.
const OptionSpellingEntry* FindOption(std::string_view spelling, OptionForm form) {
  for (const OptionSpellingEntry& option : kOptions) {
    if (option.form == form && option.spelling == spelling) return &option;
  }
  return nullptr;
}

// Holds the state of one pass. The conventions are kept by reference and must outlive the reader.
class RequestReader {
 public:
  explicit RequestReader(const Conventions& conventions) : conventions_(conventions) {}

  // Reads one argument; false when it ends the run.
  bool Read(const Argument& argument) {
    // Checked before options_ended_, so an argument without text stays kUnusable even after "--".
    if (!argument) {
      AddSource(SourceKind::kUnusable);
      return true;
    }
    const std::string& as_typed = *argument;
    // From here on even "/?" or a second "--" is a path.
    if (options_ended_) {
      AddPath(as_typed, /*also_option=*/false);
      return true;
    }
    if (conventions_.command_line_tool) {
      if (const OptionSpellingEntry* option = FindOption(as_typed, OptionForm::kTool)) {
        // Returns without AddPath: an option in the tool form never names a path as well.
        return Apply(option->action);
      }
    }
    const OptionSpellingEntry* option = FindOption(OptionSpelling(as_typed), OptionForm::kProgram);
    if (option == nullptr) {
      AddPath(as_typed, /*also_option=*/false);
      return true;
    }
    // Applied before the path is added, so that source already carries the option's effect: "/s"
    // read as a path too is itself silent. An option that ends the run adds no path.
    if (!Apply(option->action)) return false;
    if (conventions_.options_may_name_paths) AddPath(as_typed, /*also_option=*/true);
    return true;
  }

  // Moves the request out, so it is to be called once, after the last Read.
  RunRequest Finish() {
    request_.options = options_;
    return std::move(request_);
  }

 private:
  // False only for the three actions that set an ending.
  bool Apply(OptionAction action) {
    switch (action) {
      case OptionAction::kSilent:
        options_.silent = true;
        break;
      case OptionAction::kNoCap:
        // Kept on the request instead of in options_, so it holds for sources given before it too.
        request_.no_cap = true;
        break;
      case OptionAction::kNoDic:
        options_.no_dic = true;
        break;
      case OptionAction::kNoFilt:
        options_.no_filt = true;
        break;
      case OptionAction::kSmart:
        options_.smart = true;
        // Only the first one counts. For "a /smart b /s /smart" the start is before source 1 and
        // not silent; the second /smart changes neither.
        if (!request_.smart_start) {
          request_.smart_start = RunRequest::SmartStart{request_.sources.size(), options_.silent};
        }
        break;
      case OptionAction::kSubfolders:
        options_.subfolders = true;
        break;
      case OptionAction::kFolderNames:
        options_.folder_names = true;
        break;
      case OptionAction::kProgramFolder:
        AddSource(SourceKind::kProgramFolder);
        break;
      case OptionAction::kCurrentFolder:
        AddSource(SourceKind::kCurrentFolder);
        break;
      case OptionAction::kEndOfOptions:
        options_ended_ = true;
        break;
      case OptionAction::kDryRun:
        request_.dry_run = true;
        break;
      case OptionAction::kEditList:
        request_.edit_list = true;
        break;
      case OptionAction::kHelp:
        request_.ending = Ending::kHelp;
        return false;
      case OptionAction::kCommandLineHelp:
        request_.ending = Ending::kCommandLineHelp;
        return false;
      case OptionAction::kVersion:
        request_.ending = Ending::kVersion;
        return false;
    }
    return true;
  }

  // Copies options_ as they stand, so later options do not reach this source. For "a /nodic b", a
  // keeps no_dic false, b has it true, and so do the final options.
  void AddSource(SourceKind kind) {
    Source source;
    source.kind = kind;
    source.options = options_;
    request_.sources.push_back(std::move(source));
  }

  void AddPath(const std::string& as_typed, bool also_option) {
    AddSource(SourceKind::kPath);
    // The reference stays valid because nothing is added to the vector while it is in use.
    Source& source = request_.sources.back();
    source.argument = as_typed;
    source.options_ended = options_ended_;
    source.also_option = also_option;
  }

  const Conventions& conventions_;
  RunRequest request_;
  SourceOptions options_;
  bool options_ended_ = false;
};

}  // namespace

std::string OptionSpelling(const std::string& as_typed) {
  // " /NoCap " becomes "/nocap". Only the comparison uses this text; a path source keeps the
  // argument as typed.
  return text::LowerCase(text::TrimControlBytes(as_typed));
}

RunRequest ReadRequest(const std::vector<Argument>& arguments, const Conventions& conventions) {
  RequestReader reader(conventions);
  for (const Argument& argument : arguments) {
    // Sources before the ending are kept: "a /? b" gives the source a with Ending::kHelp, and b is
    // never read.
    if (!reader.Read(argument)) break;
  }
  return reader.Finish();
}

}  // namespace zuleko::control
