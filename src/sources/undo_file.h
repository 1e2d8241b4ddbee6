// The undo file "Старые имена.txt": the old names of the files that bear new
// names now, written beside them so that a later run given it puts every
// name back. Its lines name files relative to the undo file's own folder
// (absolute paths only for files outside it), newest run first.
#ifndef ZULEKO_SOURCES_UNDO_FILE_H_
#define ZULEKO_SOURCES_UNDO_FILE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "list/renaming_list.h"
#include "platform/file_system.h"
#include "sources/undo_file_lines.h"

namespace zuleko::sources {

// "Старые имена.txt" in CP1251.
const std::string& UndoFileName();

// Whether a (lowered) argument's file-name part is the undo file's name.
bool HasUndoFileName(std::string_view lowered_path, const text::PathSyntax& syntax);
// Whether a bare name is the undo file's name in any letter case.
bool IsUndoFileName(std::string_view name);

// Replaces the list with the file's pairs, each swapped, in the file's order,
// in the folder `prefix` (the undo file's own, empty or ending in a
// delimiter); a line that cannot be carried out goes in as a damaged line,
// by its readable rendering. Returns the file's lines as a record keeps them.
// A link standing at the undo file's name is never read through. Throws
// platform::FileError when the file cannot be read, std::bad_alloc when it
// does not fit in memory; what the list holds after a failure means nothing.
UndoFileLines LoadUndoFile(const std::string& path, const std::string& prefix,
                           list::RenamingList& list, platform::FileSystem& files);

// Writes `text` as "Старые имена.txt" in `undo_folder` (the current folder
// when empty), replacing an existing undo file, or a link at its name; an
// empty text removes the file instead, since a record of nothing is no
// record. Returns what stood at the name (platform::FileSystem::
// WriteWholeFile). Throws platform::FileError.
platform::StandingKind SaveUndoFile(const std::string& undo_folder, const std::string& text,
                                    platform::FileSystem& files);

// The undo file in `undo_folder` as it stands before a run writes its own:
// nothing when there is none, and nothing when a link stands at its name,
// which is no record and is never read through. Throws platform::FileError
// when one is there but cannot be read, since it could then not be kept.
std::optional<std::string> ReadUndoFileBefore(const std::string& undo_folder,
                                              platform::FileSystem& files);

// How an undo file in `undo_folder` names the folder `folder_prefix` (empty,
// or ending in a delimiter), as a prefix for the names in it: empty for the
// undo file's own folder, "sub/" for a folder below it, the absolute folder
// with its separator for any other. Relative paths on either side count from
// `current_folder`. Nothing when it cannot be told: a relative folder outside
// the undo folder while the current folder is unknown.
std::optional<std::string> RecordedPrefix(std::string_view folder_prefix,
                                          std::string_view undo_folder,
                                          const std::optional<std::string>& current_folder,
                                          const text::PathSyntax& syntax, bool names_ignore_case);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_UNDO_FILE_H_
