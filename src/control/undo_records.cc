/*
 * Decides which folders are locked and which keep an undo file, then writes those files before the
 * moves and again after them. UndoFoldersOf and KnowRecordFolders fill the UndoFolders from which
 * UndoRecords is built. WriteAhead must come before WriteAfter, since it reads the earlier content
 * that both texts end with. Record numbers are shared with the plan: 0 is the run's own undo file,
 * and r is the tree top at tree_prefixes[r - 1].
 */
#include "control/undo_records.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "control/messages.h"
#include "sources/undo_file.h"

namespace zuleko::control {

UndoFolders UndoFoldersOf(const std::string& undo_folder,
                          const std::vector<sources::TreeScan>& walks, bool gives_back,
                          const text::PathSyntax& syntax) {
  UndoFolders folders{{undo_folder}, {}, {undo_folder}, {}};
  // Compared as the list's folders are, by their prefixes.
  std::vector<std::string> locked_prefixes{syntax.PrefixOf(undo_folder)};
  for (const sources::TreeScan& walk : walks) {
    std::string prefix = syntax.PrefixOf(walk.top);
    // A tree whose top is the undo folder, or one walked twice, adds nothing: the folder is locked
    // once, and in the first case its lines go to record 0.
    if (std::find(locked_prefixes.begin(), locked_prefixes.end(), prefix) !=
        locked_prefixes.end()) {
      continue;
    }
    folders.locked.push_back(walk.top);
    locked_prefixes.push_back(prefix);
    // A give-back still locks the tree but records everything in record 0, so records and
    // tree_prefixes must both go without this top to stay in step.
    if (gives_back) continue;
    folders.records.push_back(walk.top);
    folders.tree_prefixes.push_back(std::move(prefix));
  }
  return folders;
}

void KnowRecordFolders(UndoFolders& folders, platform::FileSystem& files) {
  folders.identities.clear();
  for (const std::string& folder : folders.records) {
    folders.identities.push_back(files.IdentityOf(folder));
  }
}

UndoRecords::UndoRecords(std::vector<std::string> folders,
                         const std::vector<std::optional<platform::FolderIdentity>>& identities,
                         const sources::UndoFileLines* given_back, platform::FileSystem& files)
    : given_back_(given_back), files_(files) {
  for (std::size_t r = 0; r < folders.size(); ++r) {
    records_.push_back({std::move(folders[r]), std::nullopt, false, false,
                        r < identities.size() ? identities[r] : std::nullopt});
  }
}

bool UndoRecords::Record::StillThere(platform::FileSystem& files) const {
  // A folder with no known identity passes unchecked; one whose identity was known but can no
  // longer be told counts as replaced.
  return !identity || files.IdentityOf(folder) == identity;
}

EarlierRecord UndoRecords::EarlierOf(std::size_t record) const {
  EarlierRecord earlier;
  if (record == 0 && given_back_ != nullptr) {
    earlier.given_back = given_back_;
  } else {
    earlier.found = &records_[record].before;
  }
  return earlier;
}

bool UndoRecords::Record::MayDifferFrom(std::string_view text) const {
  // Once rewritten, the file no longer holds `before`, so even a text equal to `before` must be
  // written. If "x=y" became "a=b" and "x=y" ahead and the move failed, this puts "x=y" back.
  if (rewritten) return true;
  return text != (before ? std::string_view(*before) : std::string_view());
}

bool UndoRecords::Record::Rewrite(std::string text, platform::FileSystem& files) {
  const platform::StandingKind replaced = sources::SaveUndoFile(folder, text, files);
  // Set only once the save has returned, so a save that throws leaves the record unmarked.
  holds_lines = !text.empty();
  rewritten = true;
  return replaced == platform::StandingKind::kLink;
}

void UndoRecords::WriteAhead(const list::RenamingList& list, const RunPlan& plan) {
  for (std::size_t r = 0; r < records_.size(); ++r) {
    Record& record = records_[r];
    try {
      if (!record.StillThere(files_)) {
        throw platform::FileError(platform::FileOperation::kCreate, record.folder,
                                  FolderReplacedReason());
      }
      // The undo file given back is held already, as its lines: read again it
      // would be held twice. A run that gives one back records nowhere else,
      // so that nothing is ever put back from `before` there; it is always
      // written, since what it holds was not kept to be compared with.
      const bool gives_back_here = r == 0 && given_back_ != nullptr;
      if (!gives_back_here) record.before = sources::ReadUndoFileBefore(record.folder, files_);
      std::string ahead = UndoTextAhead(list, plan, EarlierOf(r), r);
      if ((gives_back_here || record.MayDifferFrom(ahead)) &&
          record.Rewrite(std::move(ahead), files_)) {
        links_replaced_.push_back(record.folder);
      }
    } catch (...) {
      // If record 2 fails, records 0 and 1 get their earlier content back, an empty text standing
      // for no earlier file.
      for (std::size_t written = 0; written < r; ++written) {
        const Record& done = records_[written];
        if (done.rewritten) sources::SaveUndoFile(done.folder, done.before.value_or(""), files_);
      }
      throw;
    }
  }
}

void UndoRecords::WriteAfter(const list::RenamingList& list, const RunPlan& plan,
                             const ApplyOutcome& outcome) {
  // Every undo file holds the text written ahead already: nothing to build.
  if (AfterTextIsAhead(plan, outcome)) return;
  for (std::size_t r = 0; r < records_.size(); ++r) {
    Record& record = records_[r];
    // The moves are already made, so a replaced folder is skipped here rather than ending the run
    // as in WriteAhead.
    if (!record.StillThere(files_)) continue;
    std::string after = UndoTextAfter(list, plan, outcome, EarlierOf(r), r);
    if (record.MayDifferFrom(after) && record.Rewrite(std::move(after), files_)) {
      links_replaced_.push_back(record.folder);
    }
  }
}

std::vector<std::string> UndoRecords::FoldersWritten() const {
  std::vector<std::string> folders;
  for (const Record& record : records_) {
    // A record left unwritten because its text was unchanged still counts when its earlier content
    // has lines.
    const bool holds_lines = record.rewritten
                                 ? record.holds_lines
                                 : record.before.has_value() && !record.before->empty();
    if (holds_lines) folders.push_back(record.folder);
  }
  return folders;
}

}  // namespace zuleko::control
