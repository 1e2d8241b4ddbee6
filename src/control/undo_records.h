// Which undo files a run writes, and writing them around the moves (what
// each holds is undo_text.h's).
//
// A run records in the undo folder its last source names, and a folder
// walked as a tree records its own lines at its top, so that each collection
// is taken back on its own, from there, whole. All of them are written
// before the first move and again, with what happened, after the last.
#ifndef ZULEKO_CONTROL_UNDO_RECORDS_H_
#define ZULEKO_CONTROL_UNDO_RECORDS_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/apply_list.h"
#include "control/run_plan.h"
#include "control/undo_text.h"
#include "list/renaming_list.h"
#include "platform/file_system.h"
#include "sources/tree_scan.h"

namespace zuleko::control {

// The folders a run writes undo files in and holds locks on.
struct UndoFolders {
  // The run's own undo folder first, then the top of each tree walked that
  // records its lines there (RunPlan::folder_records counts in this order).
  std::vector<std::string> records;
  std::vector<std::string> tree_prefixes;  // of records[1...], for PlanRun
  // The undo folder and the tops of all trees walked, each once.
  std::vector<std::string> locked;
  // Who each folder of `records` is, told before the question (nothing where
  // it cannot be told): a folder swapped for another meanwhile is never
  // written in.
  std::vector<std::optional<platform::FolderIdentity>> identities;
};

// The folders of a run whose undo file goes to `undo_folder`, after `walks`.
// A run that gives an undo file back records only there.
UndoFolders UndoFoldersOf(const std::string& undo_folder,
                          const std::vector<sources::TreeScan>& walks, bool gives_back,
                          const text::PathSyntax& syntax);

// Tells who each folder of `folders.records` is now.
void KnowRecordFolders(UndoFolders& folders, platform::FileSystem& files);

class UndoRecords {
 public:
  // `given_back`: the lines of the undo file given back, recorded in the
  // first folder; null when the run gives none back. Both must outlive this.
  // `identities`: who each folder was when the run was asked (UndoFolders).
  UndoRecords(std::vector<std::string> folders,
              const std::vector<std::optional<platform::FolderIdentity>>& identities,
              const sources::UndoFileLines* given_back, platform::FileSystem& files);

  // Writes every undo file as UndoTextAhead gives it. If one cannot be
  // written, or its folder is no longer the one asked about, those written
  // already are put back as they were, so that nothing has changed, and the
  // error goes on. Throws platform::FileError.
  void WriteAhead(const list::RenamingList& list, const RunPlan& plan);

  // Rewrites each with what happened, where that differs from what it holds.
  // A folder that is no longer the one asked about keeps the record written
  // ahead, wherever it is now: nothing is written in the folder at its path.
  void WriteAfter(const list::RenamingList& list, const RunPlan& plan, const ApplyOutcome& outcome);

  // The folders whose undo file holds a line now.
  std::vector<std::string> FoldersWritten() const;

  // The folders where a link stood at the undo file's name and was replaced
  // by the record: never read, never written through.
  const std::vector<std::string>& LinksReplaced() const { return links_replaced_; }

 private:
  struct Record {
    std::string folder;
    std::optional<std::string> before;  // the undo file found there, if any
    // Whether this run wrote there, and whether what it wrote last holds a
    // line. The text itself is not kept: a record can be as large as the
    // undo file given back.
    bool rewritten;
    bool holds_lines;
    std::optional<platform::FolderIdentity> identity;  // who the folder was

    // Whether the folder's path still leads to the folder it was.
    bool StillThere(platform::FileSystem& files) const;

    // Whether `text` may differ from what the undo file holds now.
    bool MayDifferFrom(std::string_view text) const;
    // Writes `text` there, and returns whether that replaced a link. Throws
    // platform::FileError.
    bool Rewrite(std::string text, platform::FileSystem& files);
  };
  EarlierRecord EarlierOf(std::size_t record) const;

  std::vector<Record> records_;
  std::vector<std::string> links_replaced_;
  const sources::UndoFileLines* given_back_;
  platform::FileSystem& files_;
};

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_UNDO_RECORDS_H_
