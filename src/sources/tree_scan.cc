#include "sources/tree_scan.h"

#include <algorithm>
#include <utility>

#include "list/pair_line.h"
#include "sources/name_order.h"
#include "text/cp1251.h"

namespace zuleko::sources {
namespace {

// One folder on the way down, open so that the one below it opens relative
// to it and no path grows with the depth. Its folder may be closed to spare
// descriptors on a deep walk; it is opened again from the one above, by
// name, and only if it is still the folder listed.
struct Frame {
  std::shared_ptr<platform::Folder> folder;  // null while closed
  platform::FolderIdentity identity;
  std::string name;         // in the folder above; empty for the top
  std::string line_prefix;  // of every line for an entry of this folder: "" or "sub/"
  platform::NameList subfolders;
  std::size_t next = 0;  // the next subfolder to go into
};

// Adds the identities of the folder at `path` and of every folder above it,
// as the system goes up from it ("..", from the folder itself, not by
// taking the path's text apart), until the root, which is its own parent.
void AddFolderAndAbove(std::string path, platform::FileSystem& files,
                       std::set<platform::FolderIdentity>& identities) {
  const char separator = files.Syntax().Separator();
  std::optional<platform::FolderIdentity> last;
  // A path doubles with each level; no tree is deeper than this.
  for (int level = 0; level < 4096; ++level) {
    const std::optional<platform::FolderIdentity> identity = files.IdentityOf(path);
    if (!identity || identity == last) return;
    identities.insert(*identity);
    last = identity;
    path = path.empty() ? std::string("..") : path + separator + "..";
  }
}

class TreeWalk {
 public:
  TreeWalk(ScanOptions options, TreeOptions tree, list::RenamingList& list,
           platform::FileSystem& files, RunFolders& run, TreeScan& scan)
      : options_(options),
        tree_(tree),
        list_(list),
        syntax_(files.Syntax()),
        own_file_name_(OwnFileNameToSkip(options, files)),
        folder_prefix_(syntax_.PrefixOf(scan.top)),
        tag_{list.AddFolder(folder_prefix_), list::LineOrigin::kWalked,
             options.converter->KeepsLetterCase()},
        run_(run),
        scan_(scan) {
    scan_.listed.number = tag_.folder;
  }

  void Walk(std::shared_ptr<platform::Folder> top) {
    const platform::FolderIdentity identity = top->Identity();
    if (run_.listed.count(identity) != 0) {
      scan_.listed_before = true;
      return;
    }
    std::vector<Frame> path;
    Enter(std::move(top), identity, std::string(), std::string(), path);
    while (!path.empty()) {
      if (path.back().next < path.back().subfolders.size()) {
        GoInto(path);
        continue;
      }
      const std::string name = std::move(path.back().name);
      const platform::FolderIdentity left = path.back().identity;
      path.pop_back();
      if (!path.empty() && tree_.folder_names) AddFolderLine(path.back().line_prefix, name, left);
    }
  }

 private:
  // Goes into the next subfolder of the deepest folder, or passes it over.
  void GoInto(std::vector<Frame>& path) {
    Frame& frame = path.back();
    const std::string name(frame.subfolders[frame.next++]);
    const std::string below_path = frame.line_prefix + name;
    if (!frame.folder && !Reopen(path)) return;
    platform::Folder::Opening opening = frame.folder->TryOpenSubfolder(name);
    if (!opening.folder && opening.problem == platform::FolderProblem::kOutOfDescriptors) {
      SpareDescriptors(path);
      opening = frame.folder->TryOpenSubfolder(name);
    }
    if (!opening.folder) {
      scan_.unread.emplace_back(below_path, opening.problem);
      return;
    }
    std::shared_ptr<platform::Folder> below = std::move(opening.folder);
    // A folder of installed programs is never walked nor renamed.
    if (below->HoldsInstalledPrograms()) return;
    const platform::FolderIdentity identity = below->Identity();
    if (identity.device != frame.identity.device || below->IsMountRoot()) {
      scan_.not_entered.emplace_back(below_path, NotEntered::kOtherMount);
      return;
    }
    if (run_.listed.count(identity) != 0) {
      scan_.not_entered.emplace_back(below_path, NotEntered::kListedAlready);
      return;
    }
    if (!tree_.subfolders) {
      AddFolderLine(frame.line_prefix, name, identity);
      return;
    }
    std::string line_prefix = below_path + syntax_.Separator();
    Enter(std::move(below), identity, name, std::move(line_prefix), path);
  }

  void Enter(std::shared_ptr<platform::Folder> folder, platform::FolderIdentity identity,
             std::string name, std::string line_prefix, std::vector<Frame>& path) {
    run_.listed.insert(identity);
    scan_.listed.identities.emplace(line_prefix, identity);
    const bool with_subfolders = tree_.subfolders || tree_.folder_names;
    platform::FolderListing listing = folder->List(with_subfolders);
    const std::string shown = line_prefix.substr(0, line_prefix.size() - !line_prefix.empty());
    if (listing.problem) scan_.unread.emplace_back(shown, *listing.problem);
    scan_.files += AddFileLines(SortedNames(listing.files),
                                {options_, own_file_name_, folder_prefix_, line_prefix, tag_},
                                list_, scan_.left_out);
    if (listing.unnamable_subfolders > 0) scan_.unnamable_in.push_back(shown);
    Frame frame{std::move(folder), identity, std::move(name), std::move(line_prefix), {}, 0};
    if (with_subfolders) frame.subfolders = SortedNames(listing.subfolders);
    path.push_back(std::move(frame));
  }

  // Closes every folder on the way but the top and the deepest, which are
  // opened again from the top when the walk comes back to them.
  static void SpareDescriptors(std::vector<Frame>& path) {
    for (std::size_t i = 1; i + 1 < path.size(); ++i) path[i].folder.reset();
  }

  // Opens the deepest folder again from the nearest one still open, by the
  // names on the way, each checked to be the folder listed; those on the way
  // are closed again behind it, since descriptors ran short. False, with the
  // folder noted as unread, when one is not.
  bool Reopen(std::vector<Frame>& path) {
    std::size_t open = path.size() - 1;
    while (!path[open].folder) --open;  // the top is never closed
    for (std::size_t i = open + 1; i < path.size(); ++i) {
      platform::Folder::Opening opening = path[i - 1].folder->TryOpenSubfolder(path[i].name);
      platform::FolderProblem problem = opening.problem;
      if (opening.folder && opening.folder->Identity() != path[i].identity) {
        opening.folder.reset();
        problem = platform::FolderProblem::kMissing;  // another folder has its name now
      }
      if (!opening.folder) {
        const std::string& prefix = path.back().line_prefix;
        scan_.unread.emplace_back(prefix.substr(0, prefix.size() - 1), problem);
        path.back().next = path.back().subfolders.size();
        return false;
      }
      path[i].folder = std::move(opening.folder);
      if (i - 1 > open) path[i - 1].folder.reset();
    }
    return true;
  }

  void AddFolderLine(const std::string& line_prefix, const std::string& name,
                     platform::FolderIdentity identity) {
    if (run_.never_renamed.count(identity) != 0) return;
    // Known when its own lines were listed; a folder only renamed is known
    // here, so that its move checks it too.
    scan_.listed.identities.emplace(line_prefix + name + syntax_.Separator(), identity);
    list::LineTag folder_tag = tag_;
    folder_tag.names_folder = true;
    if (list::AddPairLine(line_prefix + name,
                          line_prefix + options_.converter->ConvertFolderName(name), folder_tag,
                          list_)) {
      scan_.folder_lines.push_back(list_.LineCount() - 1);
    } else {
      scan_.left_out_folders.push_back(folder_prefix_ + line_prefix + name);
    }
  }

  ScanOptions options_;
  TreeOptions tree_;
  list::RenamingList& list_;
  const text::PathSyntax& syntax_;
  std::string own_file_name_;
  std::string folder_prefix_;
  list::LineTag tag_;  // of every line of the walk
  RunFolders& run_;
  TreeScan& scan_;
};

}  // namespace

std::set<platform::FolderIdentity> FoldersNeverRenamed(platform::FileSystem& files) {
  std::set<platform::FolderIdentity> identities;
  AddFolderAndAbove(std::string(), files, identities);
  if (const std::optional<std::string> own_path = files.OwnPath()) {
    AddFolderAndAbove(std::string(files.Syntax().FolderOf(*own_path)), files, identities);
  }
  return identities;
}

bool TreeScan::RenamesFolder(std::size_t line) const {
  return std::binary_search(folder_lines.begin(), folder_lines.end(), line);
}

TreeScan ScanTree(const std::string& folder, ScanOptions options, TreeOptions tree,
                  list::RenamingList& list, platform::FileSystem& files, RunFolders& run) {
  TreeScan scan;
  scan.top = folder;
  scan.first_line = list.LineCount();
  std::shared_ptr<platform::Folder> top = files.OpenFolder(folder);
  if (top) {
    scan.listed.open = top;
    TreeWalk(options, tree, list, files, run, scan).Walk(std::move(top));
  } else {
    scan.problem = files.FolderProblemOf(folder);
  }
  scan.end_line = list.LineCount();
  return scan;
}

TreeScan ScanTree(const std::string& folder, ScanOptions options, TreeOptions tree,
                  list::RenamingList& list, platform::FileSystem& files) {
  RunFolders run{FoldersNeverRenamed(files), {}};
  return ScanTree(folder, options, tree, list, files, run);
}

}  // namespace zuleko::sources
