#include "sources/folder_scan.h"

#include <array>
#include <memory>

#include "list/pair_line.h"
#include "sources/name_order.h"
#include "sources/undo_file.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::sources {
namespace {

// A fragment of an excluded name, in small letters, with where its dot lies.
struct ExcludedFragment {
  std::string_view text;
  std::size_t dot;
};

constexpr ExcludedFragment Fragment(std::string_view text) { return {text, text.find('.')}; }

// Found in a name in any ASCII letter case. Each holds a dot, so a name holds
// one only around one of its own dots: a scan looks at those few places
// instead of searching the whole name for each fragment.
constexpr std::array<ExcludedFragment, 4> kExcludedFragments = {
    Fragment("desktop.ini"), Fragment("thumbs.db"), Fragment("zuleko."), Fragment("folder.")};

constexpr bool EveryFragmentHoldsADot() {
  for (const ExcludedFragment& fragment : kExcludedFragments) {
    if (fragment.dot == std::string_view::npos) return false;
  }
  return true;
}
static_assert(EveryFragmentHoldsADot(), "a fragment without a dot would never be found");

}  // namespace

bool IsExcludedName(std::string_view name, std::string_view own_file_name) {
  for (std::size_t dot = name.find('.'); dot != std::string_view::npos;
       dot = name.find('.', dot + 1)) {
    for (const ExcludedFragment& fragment : kExcludedFragments) {
      if (dot < fragment.dot) continue;
      const std::string_view around = name.substr(dot - fragment.dot, fragment.text.size());
      if (text::AsciiLowerCaseEquals(around, fragment.text)) return true;
    }
  }
  return !own_file_name.empty() && name == own_file_name;
}

std::string OwnFileNameToSkip(ScanOptions options, platform::FileSystem& files) {
  if (options.no_filt) return std::string();
  const std::optional<std::string> own_path = files.OwnPath();
  return own_path ? std::string(files.Syntax().FileNamePart(*own_path)) : std::string();
}

std::size_t AddFileLines(const platform::NameList& names, const FileLineSetting& setting,
                         list::RenamingList& list, std::vector<std::string>& left_out) {
  const ScanOptions options = setting.options;
  const std::string_view own_file_name = setting.own_file_name;
  const std::string& line_prefix = setting.line_prefix;
  // A line holds a name, "=" and the new name, which is seldom longer.
  const std::size_t name_bytes = names.size() * line_prefix.size() + names.ByteCount();
  list.Reserve(names.size(), 2 * name_bytes + names.size());
  std::string new_name;  // one buffer for every name
  std::size_t added = 0;
  for (const std::string_view name : names) {
    if (!options.no_filt && IsExcludedName(name, own_file_name)) continue;
    if (IsUndoFileName(name)) continue;
    options.converter->ConvertFileName(name, new_name);
    const bool listed = line_prefix.empty()
                            ? list::AddPairLine(name, new_name, setting.tag, list)
                            : list::AddPairLine(std::string(line_prefix).append(name),
                                                line_prefix + new_name, setting.tag, list);
    if (listed) {
      ++added;
    } else {
      left_out.push_back((setting.folder_prefix + line_prefix).append(name));
    }
  }
  return added;
}

ScanResult ScanFolder(const std::string& folder, ScanOptions options, list::RenamingList& list,
                      platform::FileSystem& files, std::set<platform::FolderIdentity>* listed) {
  ScanResult result;
  const std::unique_ptr<platform::Folder> open_folder = files.OpenFolder(folder);
  if (!open_folder) {
    result.problem = files.FolderProblemOf(folder);
    return result;
  }
  const platform::FolderIdentity identity = open_folder->Identity();
  if (listed != nullptr && !listed->insert(identity).second) return result;
  const text::PathSyntax& syntax = files.Syntax();
  std::string prefix = syntax.PrefixOf(folder);
  const list::LineTag tag{list.AddFolder(prefix), list::LineOrigin::kScanned,
                          options.converter->KeepsLetterCase()};
  // Not held open: a run given a thousand folders would hold a thousand
  // descriptors. The moves open it again and check that it is this one.
  result.listed = ListedFolder{tag.folder, nullptr, {{std::string(), identity}}};
  const std::string own_file_name = OwnFileNameToSkip(options, files);
  const platform::FolderListing listing = open_folder->List(false);
  AddFileLines(SortedNames(listing.files),
               {options, own_file_name, std::move(prefix), std::string(), tag}, list,
               result.left_out);
  result.problem = listing.problem;
  return result;
}

}  // namespace zuleko::sources
