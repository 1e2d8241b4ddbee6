// The undo file "Старые имена.txt": the list a run applied, written beside
// the files so that a later run given it puts every name back.
#ifndef ZULEKO_SOURCES_UNDO_FILE_H_
#define ZULEKO_SOURCES_UNDO_FILE_H_

#include <string>
#include <string_view>

#include "control/run_state.h"
#include "list/renaming_list.h"
#include "platform/platform.h"

namespace zuleko::sources {

// "Старые имена.txt" in CP1251.
std::string UndoFileName();

// Whether a (lowered) argument's file-name part is the undo file's name.
bool HasUndoFileName(std::string_view lowered_path, const text::PathSyntax& syntax);

// Replaces the list with the file's pairs, each swapped, and sets BaseDir and
// UndoDir to the file's folder. Catches every error: unless Silent, shows the
// load-error box, and returns false; the run then ends.
bool LoadUndoFile(const std::string& path, control::RunState& state, list::RenamingList& list,
                  platform::Platform& platform);

// Writes the list to "Старые имена.txt" in `undo_folder` (empty, or ending in
// a separator), replacing an existing undo file. Throws platform::FileError.
void SaveUndoFile(const std::string& undo_folder, const list::RenamingList& list,
                  platform::Platform& platform);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_UNDO_FILE_H_
