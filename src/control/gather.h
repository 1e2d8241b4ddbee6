// Gathering: the sources of a request become the lines of the renaming list,
// each line tagged with its folder, where it came from and whether its case
// is kept; beside them, what could not be listed and what should be told.
// Nothing here speaks to the user: the report tells it all.
#ifndef ZULEKO_CONTROL_GATHER_H_
#define ZULEKO_CONTROL_GATHER_H_

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/conventions.h"
#include "control/request.h"
#include "list/renaming_list.h"
#include "platform/file_system.h"
#include "sources/listed_folder.h"
#include "sources/tree_scan.h"
#include "sources/undo_file_lines.h"

namespace zuleko::control {

// The undo file a run gives back: its folder and its lines as they stand,
// whose swapped pairs are the first lines of the renaming list.
struct GivenBackUndoFile {
  std::string folder;  // as given: empty for the current folder
  sources::UndoFileLines lines;
};

// Something met while gathering that the user is told of, with the silence
// in force where it was met.
struct Notice {
  enum class Kind {
    kNoLexicon,             // /smart found no dictionary: the rules alone decide
    kUnnamableFolders,      // folders of a walk holding subfolders without a CP1251 name
    kOwnFolderUnknown,      // /prog, while the program's folder cannot be told
    kProgramFolderRefused,  // /prog, in a folder of installed programs
    kOtherMountFolders,     // folders of a walk on another mount, not entered
    kFoldersListedAlready,  // folders of a walk this run lists by another path
  };
  Kind kind;
  std::string folder;              // the program's, or the top of a walk, as given
  std::vector<std::string> below;  // of a walk: relative to its top, "" for the top
  bool silent = false;
  // Whether it means that something asked was not done.
  bool IsFailure() const {
    return kind == Kind::kOwnFolderUnknown || kind == Kind::kProgramFolderRefused;
  }
};

// An argument that named nothing.
struct UnnamedArgument {
  bool unusable = false;  // no CP1251 form; otherwise a path that names nothing
  std::string shown;      // as typed, for a path
};

struct UndoLoadFailure {
  std::optional<platform::FileError> error;  // nothing: it did not fit in memory
};

struct UnlistedFolder {
  std::string folder;  // as given: empty for the current folder
  platform::FolderProblem problem;
};

struct Gathered {
  list::RenamingList list;
  std::optional<GivenBackUndoFile> given_back;  // the last undo file loaded
  // Where the run's own undo file goes (and its lock is taken): the undo file
  // given back's folder, or else the folder of the last source.
  std::string undo_folder;
  std::vector<sources::TreeScan> walks;  // the folders walked as trees, in order
  // The folders listed (scanned or walked), for the moves: at most one for
  // each folder of the list, by its number.
  std::vector<sources::ListedFolder> listed_folders;
  std::vector<std::string> left_out;          // files a pair line cannot name
  std::vector<std::string> left_out_folders;  // folders of a walk it cannot name
  std::vector<UnlistedFolder> unlisted;       // folders that could not be listed, and why
  std::vector<Notice> notices;                // in the order met
  std::vector<UnnamedArgument> unnamed;       // reported together, where the run reports them
  // Why an undo file given could not be loaded, when it could not: the run
  // ends there.
  std::optional<UndoLoadFailure> undo_load_failure;
  // Every source given named nothing: the warning that said so is all there
  // is to tell.
  bool named_nothing = false;
  // The silence in force where gathering stopped.
  bool silent = false;
};

// Gathers every source of `request` in order, and the current folder when
// none was given; stops at an undo file that cannot be loaded.
Gathered Gather(const RunRequest& request, const Conventions& conventions,
                platform::FileSystem& files);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_GATHER_H_
