#include "sources/tree_scan.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "list/pair_line.h"
#include "text/cp1251.h"

namespace zuleko::sources {
namespace {

// One folder on the way down: open, so that the one below it opens relative
// to it and no path grows with the depth.
struct Frame {
  std::unique_ptr<platform::Folder> folder;
  std::string name;         // in the folder above; empty for the top
  std::string line_prefix;  // of every line for an entry of this folder: "" or "sub/"
  std::vector<std::string> subfolders;
  std::size_t next = 0;  // the next subfolder to go into
};

// The folders a walk never renames, though it may pass through them: the
// current folder and the program's own, known by their paths.
class KeptFolders {
 public:
  explicit KeptFolders(platform::FileSystem& files)
      : syntax_(files.Syntax()),
        ignore_case_(files.Traits().names_ignore_case),
        current_(files.CurrentFolder()) {
    if (current_) kept_.push_back(Key(*current_));
    if (const std::optional<std::string> own_path = files.OwnPath()) {
      kept_.push_back(Key(std::string(syntax_.FolderOf(*own_path))));
    }
  }

  bool Holds(const std::string& path) const {
    return std::find(kept_.begin(), kept_.end(), Key(path)) != kept_.end();
  }

 private:
  std::string Key(const std::string& path) const {
    std::string anchored = syntax_.Anchored(path, current_);
    return ignore_case_ ? text::LowerCase(anchored) : anchored;
  }

  const text::PathSyntax& syntax_;
  bool ignore_case_;
  std::optional<std::string> current_;
  std::vector<std::string> kept_;
};

class TreeWalk {
 public:
  TreeWalk(ScanOptions options, TreeOptions tree, list::RenamingList& list,
           platform::FileSystem& files, TreeScan& scan)
      : options_(options),
        tree_(tree),
        list_(list),
        syntax_(files.Syntax()),
        own_file_name_(OwnFileNameToSkip(options, files)),
        folder_prefix_(syntax_.PrefixOf(scan.top)),
        tag_{list.AddFolder(folder_prefix_), list::LineOrigin::kWalked,
             options.converter->KeepsLetterCase()},
        kept_folders_(files),
        scan_(scan) {}

  void Walk(std::unique_ptr<platform::Folder> top) {
    std::vector<Frame> path;
    Enter(std::move(top), std::string(), std::string(), path);
    while (!path.empty()) {
      Frame& frame = path.back();
      if (frame.next < frame.subfolders.size()) {
        const std::string& name = frame.subfolders[frame.next++];
        std::unique_ptr<platform::Folder> below = frame.folder->OpenSubfolder(name);
        // A folder of installed programs is never walked nor renamed.
        if (!below || below->HoldsInstalledPrograms()) continue;
        if (!tree_.subfolders) {
          AddFolderLine(frame.line_prefix, name);
          continue;
        }
        std::string line_prefix = frame.line_prefix + name + syntax_.Separator();
        Enter(std::move(below), name, std::move(line_prefix), path);
        continue;
      }
      const std::string name = std::move(frame.name);
      path.pop_back();
      if (!path.empty() && tree_.folder_names) AddFolderLine(path.back().line_prefix, name);
    }
  }

 private:
  void Enter(std::unique_ptr<platform::Folder> folder, std::string name, std::string line_prefix,
             std::vector<Frame>& path) {
    scan_.files +=
        AddFileLines(*folder, {options_, own_file_name_, folder_prefix_, line_prefix, tag_}, list_,
                     scan_.left_out);
    platform::Folder::Subfolders subfolders;
    if (tree_.subfolders || tree_.folder_names) subfolders = folder->ListSubfolders();
    if (subfolders.unnamable > 0) {
      scan_.unnamable_in.push_back(
          line_prefix.substr(0, line_prefix.size() - !line_prefix.empty()));
    }
    path.push_back({std::move(folder), std::move(name), std::move(line_prefix),
                    std::move(subfolders.names), 0});
  }

  void AddFolderLine(const std::string& line_prefix, const std::string& name) {
    if (kept_folders_.Holds(folder_prefix_ + line_prefix + name)) return;
    list::LineTag folder_tag = tag_;
    folder_tag.names_folder = true;
    if (list::AddPairLine(line_prefix + name,
                          line_prefix + options_.converter->ConvertFolderName(name), folder_tag,
                          list_)) {
      scan_.folder_lines.push_back(list_.LineCount() - 1);
    }
  }

  ScanOptions options_;
  TreeOptions tree_;
  list::RenamingList& list_;
  const text::PathSyntax& syntax_;
  std::string own_file_name_;
  std::string folder_prefix_;
  list::LineTag tag_;  // of every line of the walk
  KeptFolders kept_folders_;
  TreeScan& scan_;
};

}  // namespace

bool TreeScan::RenamesFolder(std::size_t line) const {
  return std::binary_search(folder_lines.begin(), folder_lines.end(), line);
}

TreeScan ScanTree(const std::string& folder, ScanOptions options, TreeOptions tree,
                  list::RenamingList& list, platform::FileSystem& files) {
  TreeScan scan;
  scan.top = folder;
  scan.first_line = list.LineCount();
  std::unique_ptr<platform::Folder> top = files.OpenFolder(folder);
  if (top) {
    TreeWalk(options, tree, list, files, scan).Walk(std::move(top));
  } else {
    scan.problem = files.FolderProblemOf(folder);
  }
  scan.end_line = list.LineCount();
  return scan;
}

}  // namespace zuleko::sources
