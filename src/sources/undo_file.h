// The undo file "Старые имена.txt": the list a run applied, written beside
// the files so that a later run given it puts every name back.
#ifndef ZULEKO_SOURCES_UNDO_FILE_H_
#define ZULEKO_SOURCES_UNDO_FILE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "list/renaming_list.h"
#include "platform/file_system.h"

namespace zuleko::sources {

// "Старые имена.txt" in CP1251.
std::string UndoFileName();

// Whether a (lowered) argument's file-name part is the undo file's name.
bool HasUndoFileName(std::string_view lowered_path, const text::PathSyntax& syntax);

// Replaces the list with the file's pairs, each swapped, in the file's order.
// Catches every error alike (the file cannot be read, memory runs out) and
// then returns false; what the list holds after a failure means nothing.
[[nodiscard]] bool LoadUndoFile(const std::string& path, list::RenamingList& list,
                                platform::FileSystem& files);

// Writes `list_text` (a list's text form) as "Старые имена.txt" in
// `undo_folder` (empty, or ending in a separator), replacing an existing undo
// file. Throws platform::FileError.
void SaveUndoFile(const std::string& undo_folder, const std::string& list_text,
                  platform::FileSystem& files);

// The undo file in `undo_folder` as it stands before a run writes its own:
// nothing when there is none. Throws platform::FileError when one is there
// but cannot be read, since it could then not be put back.
std::optional<std::string> ReadUndoFileBefore(const std::string& undo_folder,
                                              platform::FileSystem& files);

// Puts back what ReadUndoFileBefore found: those bytes, or no file at all.
// Throws platform::FileError.
void PutBackUndoFile(const std::string& undo_folder, const std::optional<std::string>& before,
                     platform::FileSystem& files);

// The undo file's text for the lines whose move happened (`moved`, indices in
// the order the moves were made), last move first: given back, it undoes a
// chain of moves (a file moved into a name another line had just freed) in
// the only order in which it can be undone.
std::string UndoTextOf(const list::RenamingList& list, const std::vector<std::size_t>& moved);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_UNDO_FILE_H_
