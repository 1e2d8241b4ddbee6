// Filling the renaming list from a whole tree of folders: the files below a
// folder and, when asked, the folders' own names.
#ifndef ZULEKO_SOURCES_TREE_SCAN_H_
#define ZULEKO_SOURCES_TREE_SCAN_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "list/renaming_list.h"
#include "platform/file_system.h"
#include "sources/folder_scan.h"
#include "sources/listed_folder.h"

namespace zuleko::sources {

// What to take from below a folder.
struct TreeOptions {
  bool subfolders = false;    // every folder below it, to any depth
  bool folder_names = false;  // the folders' names too: with `subfolders`
                              // every folder below, without it the direct ones
};

// The folders one run knows by identity, shared by all its walks: those it
// never renames, and those whose files it has listed already, so that no
// folder is listed twice however many arguments lead to it.
struct RunFolders {
  std::set<platform::FolderIdentity> never_renamed;
  std::set<platform::FolderIdentity> listed;
};

// The folders no run renames, known by identity whatever path names them:
// the current folder and every folder above it, the program's own folder and
// every folder above that.
std::set<platform::FolderIdentity> FoldersNeverRenamed(platform::FileSystem& files);

// A folder below the top that the walk did not go into, and why.
enum class NotEntered {
  kOtherMount,     // another file system, or a bind mount, lies there
  kListedAlready,  // this run lists it already, reached by another way
};

// What a walk listed beside its lines, for the question and the run.
struct TreeScan {
  std::string top;                        // the folder given, as given (empty: the current one)
  std::size_t first_line = 0;             // the walk's lines are those from here
  std::size_t end_line = 0;               // to before here
  std::size_t files = 0;                  // file lines added
  std::vector<std::size_t> folder_lines;  // indices of the folder renames, ascending
  // Folders (relative to the top, "" for the top itself) holding subfolders
  // whose names have no CP1251 form, passed over with everything in them.
  std::vector<std::string> unnamable_in;
  // The paths of files whose lines cannot be written, as in a folder scan.
  std::vector<std::string> left_out;
  // The same for folders whose names a pair line cannot hold: they keep
  // their names.
  std::vector<std::string> left_out_folders;
  // Why the top could not be listed at all; nothing when it was.
  std::optional<platform::FolderProblem> problem;
  // True when the top's files were listed already by this run, through
  // another argument: the walk then adds nothing.
  bool listed_before = false;

  // Folders below the top (relative to it, as "sub/deeper") that could not
  // be opened or read whole, and why: what they hold is missing.
  std::vector<std::pair<std::string, platform::FolderProblem>> unread;
  // Folders below the top (relative to it) that the walk did not go into.
  std::vector<std::pair<std::string, NotEntered>> not_entered;

  // The top, held open from the walk on, and who each folder listed was:
  // the moves are made from it, so that a path that names another folder by
  // then cannot lead them astray.
  ListedFolder listed;

  bool RenamesFolder(std::size_t line) const;
};

// Appends the lines of the walk of `folder` (the current folder when empty),
// all in that folder of the list, with paths relative to it ("sub/name"), in
// the order they can be applied: a folder's files, then each subfolder's
// lines followed by that subfolder's own rename, so that every file is
// renamed before the folder that holds it and every folder before the one
// above it. Each line names its path as it stands when the line comes to be
// applied: through the old names of the folders above, which are renamed
// later. Names come sorted (sources/name_order.h).
//
// Hidden and system folders, links to folders and folders of installed
// programs are passed over with everything in them; the exclusion list
// applies to files as in a scan of one folder. A folder whose files `run`
// has listed already, or that lies on another mount, is not entered; a
// folder that cannot be opened or read is noted with why. The folder given
// and every folder of `run.never_renamed` are never renamed. The folders
// listed join `run.listed`. Shows nothing and never fails.
TreeScan ScanTree(const std::string& folder, ScanOptions options, TreeOptions tree,
                  list::RenamingList& list, platform::FileSystem& files, RunFolders& run);

// The same for a run of one walk, which never renames the folders of
// FoldersNeverRenamed.
TreeScan ScanTree(const std::string& folder, ScanOptions options, TreeOptions tree,
                  list::RenamingList& list, platform::FileSystem& files);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_TREE_SCAN_H_
