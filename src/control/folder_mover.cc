/*
 * Renames entries below one top folder by going down through open folders a piece at a time,
 * instead of handing whole paths to the file system. Move and RemoveClaimLeftover turn away paths
 * that cannot be walked so, then call Reach, which keeps open_ as the chain from the top to the
 * folder last reached, so that lines sharing a folder share the work. Where the listing holds an
 * identity for a folder, the one opened must match it. Middle levels may be closed to free
 * descriptors and are reopened by name, with their identity checked again.
 */
#include "control/folder_mover.h"

#include <utility>

namespace zuleko::control {
namespace {

// Whether a relative folder path ("a/b/", pieces each ending in a separator)
// can be walked down piece by piece: no empty, "." or ".." piece.
bool IsPlainDescent(std::string_view folder_path, const text::PathSyntax& syntax) {
  // With "/" as delimiter, "a/b/" gives the pieces "a" and "b", while "a//b/" gives an empty piece
  // and is refused. An empty path has no piece and passes: it stands for the top itself.
  std::size_t begin = 0;
  for (std::size_t i = 0; i < folder_path.size(); ++i) {
    if (!syntax.IsDelimiter(folder_path[i])) continue;
    const std::string_view piece = folder_path.substr(begin, i - begin);
    if (piece.empty() || piece == "." || piece == "..") return false;
    begin = i + 1;
  }
  return true;
}

// What becomes of a move in a folder that did not open.
platform::RenameResult MoveFailureOf(platform::FolderProblem problem) {
  switch (problem) {
    case platform::FolderProblem::kMissing:
      return platform::RenameResult::kSourceMissing;
    case platform::FolderProblem::kNotAFolder:
      // A link or a file has its name now: never followed.
      return platform::RenameResult::kFolderReplaced;
    case platform::FolderProblem::kNotPermitted:
      return platform::RenameResult::kNotPermitted;
    case platform::FolderProblem::kPathTooLong:
      return platform::RenameResult::kNameTooLong;
    case platform::FolderProblem::kOutOfDescriptors:
    case platform::FolderProblem::kFailed:
      break;
  }
  return platform::RenameResult::kFailed;
}

}  // namespace

FolderMover::FolderMover(platform::FileSystem& files, std::string top,
                         const sources::ListedFolder* listed)
    : files_(files), syntax_(files.Syntax()), top_(std::move(top)), listed_(listed) {}

// Keys end in a separator, as "a/b/" does, and "" is the top. Nothing found means there is no
// identity to compare, and callers then go on without the check.
std::optional<platform::FolderIdentity> FolderMover::ListedIdentity(
    std::string_view line_prefix) const {
  if (listed_ == nullptr) return std::nullopt;
  const auto found = listed_->identities.find(std::string(line_prefix));
  if (found == listed_->identities.end()) return std::nullopt;
  return found->second;
}

bool FolderMover::OpenTop() {
  // The top is tried once: a failure stays in top_failure_ and answers every later call, while
  // success shows as a non-empty open_, which Reach never cuts below one level.
  if (top_tried_) return !open_.empty();
  top_tried_ = true;
  // A folder the listing still holds open is used before its name is looked up again, since the
  // name may lead elsewhere by now.
  std::shared_ptr<platform::Folder> top = listed_ != nullptr ? listed_->open : nullptr;
  if (!top) {
    top = files_.OpenFolder(top_);
    if (!top) {
      top_failure_ = MoveFailureOf(files_.FolderProblemOf(top_));
      return false;
    }
  }
  const platform::FolderIdentity identity = top->Identity();
  if (const std::optional<platform::FolderIdentity> expected = ListedIdentity("");
      expected && identity != *expected) {
    top_failure_ = platform::RenameResult::kFolderReplaced;
    return false;
  }
  open_.push_back({std::string(), std::move(top), identity});
  return true;
}

// Goes up to the nearest level still open, then down again by name. With only level 0 open and
// depth 3, it opens 1, 2 and 3, closing 1 and 2 as soon as the level below each is open, so few
// descriptors are held at a time.
bool FolderMover::Reopen(std::size_t depth) {
  std::size_t open = depth;
  while (!open_[open].folder) --open;  // the top is never closed
  for (std::size_t i = open + 1; i <= depth; ++i) {
    std::unique_ptr<platform::Folder> again = open_[i - 1].folder->OpenSubfolder(open_[i].name);
    if (!again || again->Identity() != open_[i].identity) return false;
    open_[i].folder = std::move(again);
    if (i - 1 > open) open_[i - 1].folder.reset();
  }
  return true;
}

void FolderMover::SpareDescriptors() {
  // The top stays open as the starting point for Reopen, and the last level because callers are
  // still working in it. Names and identities of the closed levels remain: of four levels, 1 and 2
  // lose their folder only.
  for (std::size_t i = 1; i + 1 < open_.size(); ++i) open_[i].folder.reset();
}

FolderMover::Reached FolderMover::OpenBelow(std::size_t above, const std::string& name,
                                            std::optional<platform::FolderIdentity> expected) {
  if (!open_[above].folder && !Reopen(above)) {
    return {nullptr, platform::RenameResult::kFolderReplaced};
  }
  platform::Folder::Opening opening = open_[above].folder->TryOpenSubfolder(name);
  if (!opening.folder && opening.problem == platform::FolderProblem::kOutOfDescriptors) {
    // Reach has cut open_ so that `above` is its last level, which is spared; the second try can
    // therefore use the same folder.
    SpareDescriptors();
    opening = open_[above].folder->TryOpenSubfolder(name);
  }
  if (!opening.folder) return {nullptr, MoveFailureOf(opening.problem)};
  const platform::FolderIdentity identity = opening.folder->Identity();
  if (expected && identity != *expected) {
    return {nullptr, platform::RenameResult::kFolderReplaced};
  }
  open_.push_back({name, std::move(opening.folder), identity});
  // The result here only fills the field; callers read `failure` only when the folder is null.
  return {open_.back().folder.get(), platform::RenameResult::kRenamed};
}

FolderMover::Reached FolderMover::Reach(std::string_view folder_path) {
  if (!OpenTop()) return {nullptr, top_failure_};
  // After "a/b/", a call for "a/c/" matches "a" (depth 2), finds "b" instead of "c", drops it,
  // opens "c" from "a" and ends at depth 3.
  std::size_t depth = 1;  // levels of open_ that match the path so far
  std::size_t done = 0;   // characters of the path gone down so far
  while (done < folder_path.size()) {
    std::size_t end = done;
    while (!syntax_.IsDelimiter(folder_path[end])) ++end;  // every piece ends in one
    const std::string_view name = folder_path.substr(done, end - done);
    done = end + 1;
    if (depth < open_.size() && open_[depth].name == name) {
      ++depth;
      continue;
    }
    // The old branch goes first, so that the new level is pushed right behind its parent.
    open_.resize(depth);
    const std::string_view line_prefix = folder_path.substr(0, done);
    const Reached below = OpenBelow(depth - 1, std::string(name), ListedIdentity(line_prefix));
    if (below.folder == nullptr) return below;
    ++depth;
  }
  // A path shorter than the last one leaves deeper levels to drop, and the level that is now last
  // may have been closed to save descriptors.
  open_.resize(depth);
  if (!open_.back().folder && !Reopen(depth - 1)) {
    return {nullptr, platform::RenameResult::kFolderReplaced};
  }
  return {open_.back().folder.get(), platform::RenameResult::kRenamed};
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
    // A listed line never has such a path; only an undo file's may.
    if (listed_ != nullptr) return platform::RenameResult::kFailed;
    // Nothing, unlike a failure, tells the caller that the move was not tried here.
    return std::nullopt;
  }
  const Reached reached = Reach(folder_path);
  if (reached.folder == nullptr) return reached.failure;
  const std::string_view name = old_path.substr(folder_path.size());
  // A folder listed is renamed only while its name still leads to it: what
  // has taken its name (another folder, a link) is not what was listed.
  if (const std::optional<platform::FolderIdentity> expected =
          ListedIdentity(std::string(old_path) + syntax_.Separator())) {
    platform::Folder::Opening entry = reached.folder->TryOpenSubfolder(std::string(name));
    if (!entry.folder && entry.problem == platform::FolderProblem::kOutOfDescriptors) {
      // The folder reached is the last level of open_, so it stays open and its pointer valid.
      SpareDescriptors();
      entry = reached.folder->TryOpenSubfolder(std::string(name));
    }
    if (!entry.folder || entry.folder->Identity() != *expected) {
      return platform::RenameResult::kFolderReplaced;
    }
  }
  // Only the last pieces are passed on: "a/Old" and "a/New" become "Old" and "New" inside the open
  // "a". The folder part of new_path is just measured and cut off.
  return reached.folder->MoveNoReplace(name, new_path.substr(new_folder_size));
}

// Both names must have the same folder part, since one open folder handles the two. The answer is
// false when the paths do not qualify or the folder cannot be reached.
bool FolderMover::RemoveClaimLeftover(std::string_view leftover_path, std::string_view kept_path) {
  const std::string_view folder_path = syntax_.PathPrefix(leftover_path);
  if (syntax_.IsAbsolute(leftover_path) || syntax_.SystemPathPrefix(leftover_path) != folder_path ||
      syntax_.SystemPathPrefix(kept_path) != folder_path || !IsPlainDescent(folder_path, syntax_)) {
    return false;
  }
  const Reached reached = Reach(folder_path);
  return reached.folder != nullptr &&
         reached.folder->RemoveClaimLeftover(leftover_path.substr(folder_path.size()),
                                             kept_path.substr(folder_path.size()));
}

}  // namespace zuleko::control
