// Path pieces under the syntax of the platform the program runs on.
//
// Windows: "\" between folders and ":" after a drive letter both end a path
// prefix; "/" is an ordinary character here (the file calls accept it, but the
// program's own rules never split at it). POSIX: "/" is the only delimiter.
#ifndef ZULEKO_TEXT_PATH_SYNTAX_H_
#define ZULEKO_TEXT_PATH_SYNTAX_H_

#include <optional>
#include <string>
#include <string_view>

namespace zuleko::text {

class PathSyntax {
 public:
  static PathSyntax Windows();
  static PathSyntax Posix();

  // The separator the program appends between a folder and a name.
  char Separator() const { return windows_ ? '\\' : '/'; }
  bool IsDelimiter(char c) const;

  // Whether a path holds a wildcard, which no Windows file name can hold: it
  // is a pattern, never one file. POSIX names may hold any of these bytes.
  bool IsPattern(std::string_view path) const;

  // Text up to and including the last delimiter; empty when there is none.
  std::string_view PathPrefix(std::string_view path) const;
  // Text after the last delimiter.
  std::string_view FileNamePart(std::string_view path) const;
  // The path prefix without its final separator, unless that separator follows
  // another delimiter (C:\, \\) or is the POSIX root itself.
  std::string_view FolderOf(std::string_view path) const;

  // Whether a path names its place without the current folder's help: from a
  // root ("/", "\", "\\server"), or on Windows with a drive ("C:\", "C:").
  bool IsAbsolute(std::string_view path) const;
  // The path prefix as the file system reads it: on Windows "/" ends a piece
  // too, so that a name cannot reach into a folder by it.
  std::string_view SystemPathPrefix(std::string_view path) const;
  // The path that `part` names inside `prefix` (empty, or a folder ending in
  // a delimiter): a relative part below that folder, an absolute one as it
  // stands.
  std::string Resolved(std::string_view prefix, std::string_view part) const;
  // The path written plainly: "/" as the separator on POSIX and "\" on
  // Windows, runs of separators as one, no "." pieces and no final separator
  // (a root keeps its own). ".." stays: resolved by text it could name
  // another folder where a link lies on the way.
  std::string Plain(std::string_view path) const;
  // The path written plainly from where it is anchored: a relative path
  // taken from `current_folder`, unless that is unknown. Two paths that
  // anchor to the same text name the same place (in any letter case where
  // names ignore it).
  std::string Anchored(std::string_view path,
                       const std::optional<std::string>& current_folder) const;
  // What a name goes behind to lie in `folder`: nothing for the empty folder
  // (the current one), else the folder and a separator, appended whatever its
  // last character (a doubled one, after a root, names the same place).
  std::string PrefixOf(std::string_view folder) const;

  // From the last "." of a file-name part, dot included; empty when none.
  static std::string_view Extension(std::string_view file_name);

 private:
  explicit PathSyntax(bool windows) : windows_(windows) {}
  bool windows_;
};

}  // namespace zuleko::text

#endif  // ZULEKO_TEXT_PATH_SYNTAX_H_
