#include "sources/undo_file.h"

#include <algorithm>

#include "text/cp1251.h"

namespace zuleko::sources {
namespace {

// Whether a plain path (one separator between pieces) holds a ".." piece,
// which would lead out of the folder it is read from.
bool HasParentPiece(std::string_view plain, const text::PathSyntax& syntax) {
  const std::string separator(1, syntax.Separator());
  const std::string wrapped = separator + std::string(plain) + separator;
  return wrapped.find(separator + ".." + separator) != std::string::npos;
}

// The undo file's path in `undo_folder`.
std::string UndoFilePath(const std::string& undo_folder, platform::FileSystem& files) {
  return files.Syntax().PrefixOf(undo_folder) + UndoFileName();
}

}  // namespace

const std::string& UndoFileName() {
  static const std::string name = text::Cp1251FromUtf8Literal("Старые имена.txt");
  return name;
}

bool HasUndoFileName(std::string_view lowered_path, const text::PathSyntax& syntax) {
  static const std::string lowered_name = text::LowerCase(UndoFileName());
  return syntax.FileNamePart(lowered_path) == lowered_name;
}

bool IsUndoFileName(std::string_view name) {
  // Asked of every name a scan lists: compared byte by byte, with no copy.
  const std::string& undo_name = UndoFileName();
  return name.size() == undo_name.size() &&
         std::equal(name.begin(), name.end(), undo_name.begin(), [](char a, char b) {
           return text::LowerByte(static_cast<unsigned char>(a)) ==
                  text::LowerByte(static_cast<unsigned char>(b));
         });
}

UndoFileLines LoadUndoFile(const std::string& path, const std::string& prefix,
                           list::RenamingList& list, platform::FileSystem& files) {
  list.SetListText("");
  UndoFileLines lines(files.ReadWholeFile(path, platform::LinkAtName::kRefuse));
  // A give-back restores names exactly: the capitals pass never touches it.
  list::LineTag tag{list.AddFolder(prefix), list::LineOrigin::kGivenBack, /*keeps_case=*/true};
  list.Reserve(lines.size(), lines.ByteCount() + lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    tag.damage = lines.DamageAt(i);
    if (tag.damage != list::LineDamage::kNone) {
      list.AddLine(lines.ReadableLine(i), tag);
      continue;
    }
    const std::string_view line = lines[i];
    list.AddLine({list::NewPartOf(line), "=", list::OldPartOf(line)}, tag);
  }
  return lines;
}

platform::StandingKind SaveUndoFile(const std::string& undo_folder, const std::string& text,
                                    platform::FileSystem& files) {
  const std::string path = UndoFilePath(undo_folder, files);
  if (!text.empty()) return files.WriteWholeFile(path, text);
  const platform::StandingKind standing = files.StandingAt(path);
  const bool is_file = standing == platform::StandingKind::kFile ||
                       standing == platform::StandingKind::kReadOnlyFile;
  if (is_file && !files.RemoveFile(path)) {
    // Where it may not be removed, an empty file records nothing just as well.
    return files.WriteWholeFile(path, text);
  }
  return standing;
}

std::optional<std::string> ReadUndoFileBefore(const std::string& undo_folder,
                                              platform::FileSystem& files) {
  const std::string path = UndoFilePath(undo_folder, files);
  switch (files.StandingAt(path)) {
    case platform::StandingKind::kFile:
    case platform::StandingKind::kReadOnlyFile:
      return files.ReadWholeFile(path, platform::LinkAtName::kRefuse);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> RecordedPrefix(std::string_view folder_prefix,
                                          std::string_view undo_folder,
                                          const std::optional<std::string>& current_folder,
                                          const text::PathSyntax& syntax, bool names_ignore_case) {
  const auto key = [&](const std::string& path) {
    return names_ignore_case ? text::LowerCase(path) : path;
  };
  const auto with_separator = [&](std::string path) {
    if (!path.empty() && !syntax.IsDelimiter(path.back())) path += syntax.Separator();
    return path;
  };
  const std::string folder = syntax.Anchored(folder_prefix, current_folder);
  const std::string undo = syntax.Anchored(undo_folder, current_folder);
  if (syntax.IsAbsolute(folder) == syntax.IsAbsolute(undo)) {
    const std::string folder_key = key(folder);
    const std::string undo_key = with_separator(key(undo));
    if (folder_key == key(undo)) return std::string();
    // Below it, unless a ".." piece leads out again.
    if (folder_key.compare(0, undo_key.size(), undo_key) == 0 &&
        !HasParentPiece(std::string_view(folder).substr(undo_key.size()), syntax)) {
      return with_separator(folder.substr(undo_key.size()));
    }
  }
  if (!syntax.IsAbsolute(folder)) return std::nullopt;
  return with_separator(folder);
}

}  // namespace zuleko::sources
