// Filling the renaming list from a whole tree of folders: the files below a
// folder and, when asked, the folders' own names.
#ifndef ZULEKO_SOURCES_TREE_SCAN_H_
#define ZULEKO_SOURCES_TREE_SCAN_H_

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "list/renaming_list.h"
#include "platform/file_system.h"
#include "sources/folder_scan.h"

namespace zuleko::sources {

// What to take from below a folder.
struct TreeOptions {
  bool subfolders = false;    // every folder below it, to any depth
  bool folder_names = false;  // the folders' names too: with `subfolders`
                              // every folder below, without it the direct ones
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
  // Why the top could not be listed at all; nothing when it was.
  std::optional<platform::FolderProblem> problem;

  bool RenamesFolder(std::size_t line) const;
};

// Appends the lines of the walk of `folder` (the current folder when empty),
// all in that folder of the list, with paths relative to it ("sub/name"), in
// the order they can be applied: a folder's files, then each subfolder's
// lines followed by that subfolder's own rename, so that every file is
// renamed before the folder that holds it and every folder before the one
// above it. Each line names its path as it stands when the line comes to be
// applied: through the old names of the folders above, which are renamed
// later.
//
// Hidden and system folders, links to folders and folders of installed
// programs are passed over with everything in them; the exclusion list
// applies to files as in a scan of one folder. The folder given is never
// renamed. Shows nothing and never fails.
TreeScan ScanTree(const std::string& folder, ScanOptions options, TreeOptions tree,
                  list::RenamingList& list, platform::FileSystem& files);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_TREE_SCAN_H_
