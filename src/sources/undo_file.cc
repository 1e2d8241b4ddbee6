#include "sources/undo_file.h"

#include "text/cp1251.h"

namespace zuleko::sources {
namespace {

// Sets the list from the whole content of the file, bytes as they stand (no
// byte-order mark or header is recognised). Throws platform::FileError.
void ReadListFile(list::RenamingList& list, platform::FileSystem& files, const std::string& path) {
  const std::string content = files.ReadWholeFile(path);
  list.SetListText(content);
}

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

bool LoadUndoFile(const std::string& path, list::RenamingList& list, platform::FileSystem& files) {
  list.SetListText("");
  try {
    ReadListFile(list, files, path);
    SwapPairs(list);
    return true;
  } catch (...) {  // every kind alike: a read error, exhausted memory
    return false;
  }
}

void SaveUndoFile(const std::string& undo_folder, const std::string& list_text,
                  platform::FileSystem& files) {
  files.WriteWholeFile(undo_folder + UndoFileName(), list_text);
}

std::optional<std::string> ReadUndoFileBefore(const std::string& undo_folder,
                                              platform::FileSystem& files) {
  const std::string path = undo_folder + UndoFileName();
  if (!files.FileExists(path)) return std::nullopt;
  return files.ReadWholeFile(path);
}

void PutBackUndoFile(const std::string& undo_folder, const std::optional<std::string>& before,
                     platform::FileSystem& files) {
  const std::string path = undo_folder + UndoFileName();
  if (before) {
    files.WriteWholeFile(path, *before);
  } else if (!files.RemoveFile(path)) {
    throw platform::FileError("remove", path, "cannot be removed");
  }
}

std::string UndoTextOf(const list::RenamingList& list, const std::vector<std::size_t>& moved) {
  std::size_t size = 0;
  for (const std::size_t line : moved) size += list.LineAt(line).size() + 2;
  std::string text;
  text.reserve(size);
  for (auto line = moved.rbegin(); line != moved.rend(); ++line) {
    text.append(list.LineAt(*line)).append("\r\n");
  }
  return text;
}

}  // namespace zuleko::sources
