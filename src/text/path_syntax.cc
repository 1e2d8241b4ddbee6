/*
 * Splits, joins and tidies paths as text under Windows or POSIX rules, without asking the file
 * system whether anything exists. The rule set is fixed when a PathSyntax is made, and the methods
 * that differ by system branch on that one flag. The splitting methods return views into the
 * caller's path, so that path must outlive them; the joining and tidying ones return new strings.
 */
#include "text/path_syntax.h"

namespace zuleko::text {
namespace {

// The last "/" of a path, or npos. Most paths split here are bare names: a
// quick search forward (memchr) tells so before the search byte by byte
// from the end.
std::size_t LastSlash(std::string_view path) {
  if (path.find('/') == std::string_view::npos) return std::string_view::npos;
  return path.rfind('/');
}

}  // namespace

PathSyntax PathSyntax::Windows() { return PathSyntax(true); }
PathSyntax PathSyntax::Posix() { return PathSyntax(false); }

bool PathSyntax::IsDelimiter(char c) const { return windows_ ? (c == '\\' || c == ':') : c == '/'; }

bool PathSyntax::IsPattern(std::string_view path) const {
  // On POSIX "*" and "?" are ordinary characters of a file name.
  if (!windows_) return false;
  // The long-path prefix "\\?\" holds a "?" that is no wildcard.
  constexpr std::string_view kLongPathPrefix = "\\\\?\\";
  if (path.substr(0, kLongPathPrefix.size()) == kLongPathPrefix) {
    path.remove_prefix(kLongPathPrefix.size());
  }
  return path.find_first_of("*?") != std::string_view::npos;
}

std::string_view PathSyntax::PathPrefix(std::string_view path) const {
  const std::size_t last = windows_ ? path.find_last_of("\\:") : LastSlash(path);
  return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

// Prefix and name part always join back to the exact path: "dir\a.txt" splits into "dir\" and
// "a.txt".
std::string_view PathSyntax::FileNamePart(std::string_view path) const {
  return path.substr(PathPrefix(path).size());
}

std::string_view PathSyntax::FolderOf(std::string_view path) const {
  const std::string_view prefix = PathPrefix(path);
  if (prefix.empty() || prefix.back() != Separator()) return prefix;      // "" or "C:"
  if (prefix.size() == 1) return windows_ ? std::string_view() : prefix;  // "\" or "/"
  // "C:\a.txt" keeps "C:\", since "C:" alone would mean the current folder of that drive.
  if (IsDelimiter(prefix[prefix.size() - 2])) return prefix;
  return prefix.substr(0, prefix.size() - 1);
}

bool PathSyntax::IsAbsolute(std::string_view path) const {
  if (path.empty()) return false;
  if (!windows_) return path.front() == '/';
  // A drive letter is enough: "C:a.txt" counts as absolute too, so no folder is ever put before
  // it.
  return path.front() == '\\' || path.front() == '/' || (path.size() >= 2 && path[1] == ':');
}

// Unlike PathPrefix, also splits at "/" under Windows rules: "a\b/c.txt" gives "a\b/" here but
// "a\" there.
std::string_view PathSyntax::SystemPathPrefix(std::string_view path) const {
  const std::size_t last = windows_ ? path.find_last_of("\\:/") : LastSlash(path);
  return last == std::string_view::npos ? std::string_view() : path.substr(0, last + 1);
}

// Nothing is inserted between the two, so a prefix that isn't empty must already end in a
// delimiter.
std::string PathSyntax::Resolved(std::string_view prefix, std::string_view part) const {
  std::string path;
  if (!IsAbsolute(part)) {
    path.reserve(prefix.size() + part.size());
    path.append(prefix);
  }
  path.append(part);
  return path;
}

// Works on the text alone: "C:\a\.\b\\c\" becomes "C:\a\b\c", while ".." pieces stay.
std::string PathSyntax::Plain(std::string_view path) const {
  const auto is_separator = [this](char c) { return c == '/' || (windows_ && c == '\\'); };
  std::string plain;
  std::size_t rest = 0;
  bool keep_first_piece = false;  // "\\?\" and "\\.\" keep their "?" and "."
  if (windows_ && path.size() >= 2 && is_separator(path[0]) && is_separator(path[1])) {
    plain = "\\\\";
    rest = 2;
    keep_first_piece = true;
  } else if (windows_ && path.size() >= 2 && path[1] == ':') {
    plain = path.substr(0, 2);
    rest = 2;
    if (path.size() > 2 && is_separator(path[2])) plain += '\\';
  } else if (!path.empty() && is_separator(path[0])) {
    plain = Separator();
  }
  const std::size_t root_size = plain.size();
  while (rest < path.size()) {
    if (is_separator(path[rest])) {
      ++rest;
      continue;
    }
    std::size_t end = rest;
    while (end < path.size() && !is_separator(path[end])) ++end;
    const std::string_view piece = path.substr(rest, end - rest);
    if (piece != "." || keep_first_piece) {
      // The root brings its own separator, or in "C:a" must not gain one, so only later pieces get
      // one.
      if (plain.size() > root_size) plain += Separator();
      plain.append(piece);
    }
    keep_first_piece = false;
    rest = end;
  }
  return plain;
}

// Expects a bare name, since a dot in a folder's name would be found as well; "a.tar.gz" gives
// ".gz".
std::string_view PathSyntax::Extension(std::string_view file_name) {
  const std::size_t dot = file_name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : file_name.substr(dot);
}

std::string PathSyntax::PrefixOf(std::string_view folder) const {
  std::string prefix(folder);
  if (!prefix.empty()) prefix += Separator();
  return prefix;
}

std::string PathSyntax::Anchored(std::string_view path,
                                 const std::optional<std::string>& current_folder) const {
  if (IsAbsolute(path) || !current_folder) return Plain(path);
  // A current folder such as "C:\" already ends in a separator; Plain drops the doubled one.
  return Plain(*current_folder + Separator() + std::string(path));
}

}  // namespace zuleko::text
