#include "sources/folder_scan.h"

#include <array>
#include <memory>

#include "convert/name_converter.h"
#include "list/pair_line.h"
#include "sources/undo_file.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::sources {
namespace {

constexpr std::array<std::string_view, 4> kExcludedFragments = {"desktop.ini", "thumbs.db",
                                                                "zuleko.", "folder."};

}  // namespace

bool IsExcludedName(std::string_view name, std::string_view own_file_name) {
  const std::string lowered = text::AsciiLowerCase(name);
  for (std::string_view fragment : kExcludedFragments) {
    if (text::SubstringPosition(fragment, lowered) != 0) return true;
  }
  return !own_file_name.empty() && name == own_file_name;
}

ScanResult ScanFolder(const std::string& folder, ScanOptions options, list::RenamingList& list,
                      platform::FileSystem& files) {
  ScanResult result;
  const std::unique_ptr<platform::Folder> open_folder = files.OpenFolder(folder);
  if (!open_folder) {
    result.problem = files.FolderProblemOf(folder);
    return result;
  }
  const text::PathSyntax& syntax = files.Syntax();
  const std::string prefix = syntax.PrefixOf(folder);
  list.SetFolder(prefix);

  std::string own_file_name;
  if (!options.no_filt) {
    if (const std::optional<std::string> own_path = files.OwnPath()) {
      own_file_name = syntax.FileNamePart(*own_path);
    }
  }
  for (const std::string& name : open_folder->ListPlainFiles()) {
    if (!options.no_filt && IsExcludedName(name, own_file_name)) continue;
    if (HasUndoFileName(text::LowerCase(name), syntax)) continue;
    const std::string new_name = options.smart != nullptr
                                     ? options.smart->ConvertFileName(name, syntax)
                                     : convert::ConvertFileName(name, options.no_dic, syntax);
    if (!list::AddPairLine(name, new_name, list)) result.left_out.push_back(prefix + name);
  }
  return result;
}

}  // namespace zuleko::sources
