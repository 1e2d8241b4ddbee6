// Filling the renaming list from the plain files of one folder.
#ifndef ZULEKO_SOURCES_FOLDER_SCAN_H_
#define ZULEKO_SOURCES_FOLDER_SCAN_H_

#include <string>
#include <string_view>

#include "convert/smart_converter.h"
#include "list/renaming_list.h"
#include "platform/file_system.h"

namespace zuleko::sources {

// Whether an entry name is kept out of a scan by the exclusion list: the
// desktop and thumbnail files, folder pictures and the program's own files.
// `own_file_name` is the program's file name, which on POSIX has no dot for
// the "zuleko." fragment to catch; empty when unknown.
bool IsExcludedName(std::string_view name, std::string_view own_file_name);

// What a scan takes from the options in force where it is made: the run
// state's NoFilt and NoDic, under the same words.
struct ScanOptions {
  bool no_filt = false;  // list the excluded names too
  bool no_dic = false;   // the converter skips its dictionary rows
  // Converts the names in place of the table when set (the /smart option).
  convert::SmartConverter* smart = nullptr;
  // Pass over an undo file lying in the folder. Where names heed letter case,
  // its capitalised name (Старые имена.Txt) would be another file, and the
  // record of an earlier run would lose its name beside the new undo file.
  bool skip_undo_file = false;
};

// Appends one pair line for every plain file directly in `folder` (the
// current folder, with bare names, when empty). Shows nothing and never fails.
void ScanFolder(const std::string& folder, ScanOptions options, list::RenamingList& list,
                platform::FileSystem& files);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_FOLDER_SCAN_H_
