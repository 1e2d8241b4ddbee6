// Filling the renaming list from the plain files of one folder.
#ifndef ZULEKO_SOURCES_FOLDER_SCAN_H_
#define ZULEKO_SOURCES_FOLDER_SCAN_H_

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "convert/converter.h"
#include "list/renaming_list.h"
#include "platform/file_system.h"
#include "sources/listed_folder.h"

namespace zuleko::sources {

// Whether an entry name is kept out of a scan by the exclusion list: the
// desktop and thumbnail files, folder pictures and the program's own files.
// `own_file_name` is the program's file name, which on POSIX has no dot for
// the "zuleko." fragment to catch; empty when unknown.
bool IsExcludedName(std::string_view name, std::string_view own_file_name);

// What a scan takes from the options in force where it is made.
struct ScanOptions {
  bool no_filt = false;  // list the excluded names too
  // Makes the new names; never null. The lines keep their letter case when
  // it says its names do.
  convert::Converter* converter = nullptr;
};

// What a scan could not list.
struct ScanResult {
  // The paths of the files whose names hold "=": a pair line could not tell
  // that "=" from its separator, so they are left out.
  std::vector<std::string> left_out;
  // Why the folder could not be listed at all; nothing when it was.
  std::optional<platform::FolderProblem> problem;
  // The folder listed, known by its identity; nothing when it added no line
  // (not listed, or listed already).
  std::optional<ListedFolder> listed;
};

// The program's own file name, which a scan under the exclusion list passes
// over; empty when the list is off or the name is unknown.
std::string OwnFileNameToSkip(ScanOptions options, platform::FileSystem& files);

// How the files of one open folder become lines.
struct FileLineSetting {
  ScanOptions options;
  std::string_view own_file_name;  // as OwnFileNameToSkip gives it
  std::string folder_prefix;       // of the list folder the lines go into
  std::string line_prefix;         // in front of each name in its line: empty, or "sub/"
  list::LineTag tag;               // of every line added
};

// Appends one pair line for every name of `files` (the plain files of a
// folder, in the order listed) that a scan keeps, its paths `line_prefix` and
// the name. The paths of the files whose lines cannot be written go to
// `left_out`. Returns how many lines it added.
std::size_t AddFileLines(const platform::NameList& files, const FileLineSetting& setting,
                         list::RenamingList& list, std::vector<std::string>& left_out);

// Appends one pair line of bare names for every plain file directly in
// `folder` (the current folder when empty), in that folder of the list. An undo file
// lying there is passed over: renamed, it would no longer be found as the
// record of the runs before, on any platform. The files come sorted by name
// (sources/name_order.h). Shows nothing and never fails: a folder that cannot
// be listed adds nothing and says why in the result, and one whose reading
// broke off adds what was read and says why too.
// With `listed`, the folders a run has listed already: one among them adds
// nothing (given twice, or reached by another path), and the folder joins it.
ScanResult ScanFolder(const std::string& folder, ScanOptions options, list::RenamingList& list,
                      platform::FileSystem& files,
                      std::set<platform::FolderIdentity>* listed = nullptr);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_FOLDER_SCAN_H_
