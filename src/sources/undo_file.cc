#include "sources/undo_file.h"

#include "control/messages.h"
#include "list/list_files.h"
#include "text/cp1251.h"

namespace zuleko::sources {
namespace {

// Every line becomes "new=old", in the same order. The lines hold no CR, LF
// or NUL (they were cut from a text), so swapping in place gives what
// building a second list and re-reading its text form would.
void SwapPairs(list::RenamingList& list) {
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    list.ReplaceLine(i, list.NewPart(i) + "=" + list.OldPart(i));
  }
}

}  // namespace

std::string UndoFileName() { return text::Cp1251FromUtf8Literal("Старые имена.txt"); }

bool HasUndoFileName(std::string_view lowered_path, const text::PathSyntax& syntax) {
  return syntax.FileNamePart(lowered_path) == text::LowerCase(UndoFileName());
}

bool LoadUndoFile(const std::string& path, control::RunState& state, list::RenamingList& list,
                  platform::Platform& platform) {
  state.BaseDir = std::string(platform.Syntax().FolderOf(path));
  state.UndoDir = state.BaseDir;
  list.SetListText("");
  try {
    list::ReadListFile(list, platform, path);
    SwapPairs(list);
    return true;
  } catch (...) {  // every kind alike: a read error, exhausted memory
    if (!state.Silent) {
      platform.ShowBox(control::UndoLoadErrorMessage(), control::ProgramCaption(),
                       platform::BoxKind::kError);
    }
    return false;
  }
}

void SaveUndoFile(const std::string& undo_folder, const list::RenamingList& list,
                  platform::Platform& platform) {
  list::WriteListFile(list, platform, undo_folder + UndoFileName());
}

}  // namespace zuleko::sources
