#include "control/folder_mover.h"

#include <utility>

namespace zuleko::control {
namespace {

// Whether a relative folder path ("a/b/", pieces each ending in a separator)
// can be walked down piece by piece: no empty, "." or ".." piece.
bool IsPlainDescent(std::string_view folder_path, const text::PathSyntax& syntax) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < folder_path.size(); ++i) {
    if (!syntax.IsDelimiter(folder_path[i])) continue;
    const std::string_view piece = folder_path.substr(begin, i - begin);
    if (piece.empty() || piece == "." || piece == "..") return false;
    begin = i + 1;
  }
  return true;
}

}  // namespace

FolderMover::FolderMover(platform::FileSystem& files, std::string top)
    : files_(files), syntax_(files.Syntax()), top_(std::move(top)) {}

platform::Folder* FolderMover::Reach(std::string_view folder_path) {
  if (!top_tried_) {
    top_tried_ = true;
    if (std::unique_ptr<platform::Folder> top = files_.OpenFolder(top_)) {
      open_.push_back({std::string(), std::move(top)});
    }
  }
  if (open_.empty()) return nullptr;
  std::size_t depth = 1;  // levels of open_ that match the path so far
  while (!folder_path.empty()) {
    std::size_t end = 0;
    while (!syntax_.IsDelimiter(folder_path[end])) ++end;  // every piece ends in one
    const std::string_view name = folder_path.substr(0, end);
    folder_path.remove_prefix(end + 1);
    if (depth < open_.size() && open_[depth].name == name) {
      ++depth;
      continue;
    }
    open_.resize(depth);
    std::unique_ptr<platform::Folder> below = open_.back().folder->OpenSubfolder(std::string(name));
    if (!below) return nullptr;
    open_.push_back({std::string(name), std::move(below)});
    ++depth;
  }
  open_.resize(depth);
  return open_.back().folder.get();
}

std::optional<platform::RenameResult> FolderMover::Move(std::string_view old_path,
                                                        std::string_view new_path) {
  const std::string_view folder_path = syntax_.PathPrefix(old_path);
  const std::size_t new_folder_size = syntax_.PathPrefix(new_path).size();
  // A name holding what the file system reads as a separator ("/" on
  // Windows) is a path to it.
  if (syntax_.IsAbsolute(old_path) || syntax_.SystemPathPrefix(old_path) != folder_path ||
      syntax_.SystemPathPrefix(new_path).size() != new_folder_size ||
      !IsPlainDescent(folder_path, syntax_)) {
    return std::nullopt;
  }
  platform::Folder* folder = Reach(folder_path);
  if (folder == nullptr) return std::nullopt;
  return folder->MoveNoReplace(old_path.substr(folder_path.size()),
                               new_path.substr(new_folder_size));
}

}  // namespace zuleko::control
