// How the platform's conventions shape a run, beside its path syntax. Each
// platform owns one of these; the run reads it, never the platform's name.
#ifndef ZULEKO_PLATFORM_PLATFORM_TRAITS_H_
#define ZULEKO_PLATFORM_PLATFORM_TRAITS_H_

namespace zuleko::platform {

struct PlatformTraits {
  // The file system ignores letter case in names, so that a lowered path
  // names the same file. Where it does not, a path is used as given.
  bool names_ignore_case = false;

  // An argument spelled like an option may also name a path. On POSIX
  // "/work" is an absolute path, so an option is only ever an option there.
  bool options_may_name_paths = false;

  // A path argument is used exactly as given, blanks at its ends included:
  // the file system keeps such blanks, so a trimmed path names another file.
  bool paths_exactly_as_given = false;

  // The conventions of a command-line tool: --help, --version, "--" and
  // --dry-run are understood; a run that could not do everything it was
  // asked ends with exit code 2.
  bool command_line_tool = false;

  // An argument that names nothing (a missing path, a wildcard, a name with
  // no CP1251 form) is still a source given: it is reported, and the current
  // folder is never listed in its place. Where this is off, such an
  // argument is passed over in silence and a run without another source
  // lists the current folder.
  bool unnamed_paths_reported = false;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_PLATFORM_TRAITS_H_
