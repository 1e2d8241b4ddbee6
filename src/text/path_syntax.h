// Path pieces under the syntax of the platform the program runs on.
//
// Windows: "\" between folders and ":" after a drive letter both end a path
// prefix; "/" is an ordinary character here (the file calls accept it, but the
// program's own rules never split at it). POSIX: "/" is the only delimiter.
#ifndef ZULEKO_TEXT_PATH_SYNTAX_H_
#define ZULEKO_TEXT_PATH_SYNTAX_H_

#include <string>
#include <string_view>

namespace zuleko::text {

class PathSyntax {
 public:
  static PathSyntax Windows();
  static PathSyntax Posix();

  bool IsWindows() const { return windows_; }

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
