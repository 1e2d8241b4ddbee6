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

std::string OwnFileNameToSkip(ScanOptions options, platform::FileSystem& files) {
  if (options.no_filt) return std::string();
  const std::optional<std::string> own_path = files.OwnPath();
  return own_path ? std::string(files.Syntax().FileNamePart(*own_path)) : std::string();
}

std::size_t AddFileLines(platform::Folder& open_folder, const FileLineSetting& setting,
                         list::RenamingList& list, std::vector<std::string>& left_out) {
  const ScanOptions options = setting.options;
  const std::string_view own_file_name = setting.own_file_name;
  const text::PathSyntax& syntax = setting.syntax;
  const std::string& line_prefix = setting.line_prefix;
  std::size_t added = 0;
  for (const std::string& name : open_folder.ListPlainFiles()) {
    if (!options.no_filt && IsExcludedName(name, own_file_name)) continue;
    if (HasUndoFileName(text::LowerCase(name), syntax)) continue;
    const std::string new_name = options.smart != nullptr
                                     ? options.smart->ConvertFileName(name, syntax)
                                     : convert::ConvertFileName(name, options.no_dic, syntax);
    if (list::AddPairLine(line_prefix + name, line_prefix + new_name, list)) {
      ++added;
    } else {
      left_out.push_back(setting.folder_prefix + line_prefix + name);
    }
  }
  return added;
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
  const std::string own_file_name = OwnFileNameToSkip(options, files);
  AddFileLines(*open_folder, {options, own_file_name, syntax, prefix, std::string()}, list,
               result.left_out);
  return result;
}

}  // namespace zuleko::sources
