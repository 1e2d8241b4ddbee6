// Reading the arguments: what a run is asked to do, before anything is
// looked at. Sources in the order given, each with the options in force where
// it stands; nothing here touches a file or speaks to the user.
#ifndef ZULEKO_CONTROL_REQUEST_H_
#define ZULEKO_CONTROL_REQUEST_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "control/conventions.h"

namespace zuleko::control {

// An argument as the platform delivers it: CP1251 text, or nothing when it has
// no exact CP1251 form, in which case it names nothing and is never acted on.
using Argument = std::optional<std::string>;

// The options that count for a source: those given before it.
struct SourceOptions {
  bool silent = false;        // no boxes but help and the unexpected-error report
  bool no_filt = false;       // the folder scan skips its exclusion list
  bool no_dic = false;        // the table skips its dictionary rows
  bool smart = false;         // names as people write them: the smart converter
  bool subfolders = false;    // a folder is listed with every folder below it
  bool folder_names = false;  // the names of the folders listed are converted too

  // Whether a folder is walked as a tree rather than listed alone.
  bool Walks() const { return subfolders || folder_names; }
};

enum class SourceKind {
  kPath,           // a path as typed: a folder, a file, an undo file, or nothing
  kUnusable,       // an argument without a CP1251 form: it names nothing
  kProgramFolder,  // /prog
  kCurrentFolder,  // /work
};

struct Source {
  SourceKind kind = SourceKind::kPath;
  std::string argument;        // as typed (kPath)
  bool options_ended = false;  // given after "--": a path exactly as typed
  bool also_option = false;    // an option too, where options may name paths
  SourceOptions options;       // in force where it stands
};

// What ends a run once the sources before it are gathered.
enum class Ending {
  kNone,
  kHelp,             // /? /h /help: the help boxes
  kCommandLineHelp,  // --help -h: the command-line tool's help
  kVersion,          // --version -V: the version line, printed
};

struct RunRequest {
  std::vector<Source> sources;  // in the order given
  // In force after the last argument read: for the current folder listed
  // when no source is given, and for everything after gathering.
  SourceOptions options;
  bool no_cap = false;     // no capitals pass, wherever it stands
  bool dry_run = false;    // show the list and end: nothing asked, renamed or written
  bool edit_list = false;  // the question is asked in the user's text editor
  // Where /smart was first read: before which source (sources.size() when
  // after the last), with the silence in force there. The dictionary is
  // looked for once, there.
  struct SmartStart {
    std::size_t before_source = 0;
    bool silent = false;
  };
  std::optional<SmartStart> smart_start;
  // An argument that ends the run: nothing after it is read.
  Ending ending = Ending::kNone;
};

// Reads the arguments, in order, by `conventions`.
RunRequest ReadRequest(const std::vector<Argument>& arguments, const Conventions& conventions);

// The text an argument is compared with the options through: trimmed of
// control bytes and blanks at both ends, and lowered.
std::string OptionSpelling(const std::string& as_typed);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_REQUEST_H_
