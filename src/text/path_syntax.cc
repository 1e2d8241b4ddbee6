#include "text/path_syntax.h"

namespace zuleko::text {

PathSyntax PathSyntax::Windows() { return PathSyntax(true); }
PathSyntax PathSyntax::Posix() { return PathSyntax(false); }

bool PathSyntax::IsDelimiter(char c) const { return windows_ ? (c == '\\' || c == ':') : c == '/'; }

bool PathSyntax::IsPattern(std::string_view path) const {
  if (!windows_) return false;
  // The long-path prefix "\\?\" holds a "?" that is no wildcard.
  constexpr std::string_view kLongPathPrefix = "\\\\?\\";
  if (path.substr(0, kLongPathPrefix.size()) == kLongPathPrefix) {
    path.remove_prefix(kLongPathPrefix.size());
  }
  return path.find_first_of("*?") != std::string_view::npos;
}

std::string_view PathSyntax::PathPrefix(std::string_view path) const {
  const std::size_t last = windows_ ? path.find_last_of("\\:") : path.rfind('/');
  return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

std::string_view PathSyntax::FileNamePart(std::string_view path) const {
  return path.substr(PathPrefix(path).size());
}

std::string_view PathSyntax::FolderOf(std::string_view path) const {
  const std::string_view prefix = PathPrefix(path);
  if (prefix.empty() || prefix.back() != Separator()) return prefix;      // "" or "C:"
  if (prefix.size() == 1) return windows_ ? std::string_view() : prefix;  // "\" or "/"
  if (IsDelimiter(prefix[prefix.size() - 2])) return prefix;
  return prefix.substr(0, prefix.size() - 1);
}

std::string_view PathSyntax::Extension(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : file_name.substr(dot);
}

std::string PathSyntax::PrefixOf(std::string_view folder) const {
  std::string prefix(folder);
  if (!prefix.empty()) prefix += Separator();
  return prefix;
}

}  // namespace zuleko::text
