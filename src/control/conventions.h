// What differs between the Linux command-line tool and the Windows program
// beside the file system: how options are written, what a run reports and
// how it ends. Each main passes its own value to the run.
#ifndef ZULEKO_CONTROL_CONVENTIONS_H_
#define ZULEKO_CONTROL_CONVENTIONS_H_

namespace zuleko::control {

struct Conventions {
  // The conventions of a command-line tool: --help, --version, "--",
  // --dry-run and the long option forms are understood; a run that could not
  // do everything it was asked ends with exit code 2.
  bool command_line_tool = false;

  // An argument spelled like an option may also name a path. On POSIX
  // "/work" is an absolute path, so an option is only ever an option there.
  bool options_may_name_paths = false;

  // An argument that names nothing (a missing path, a wildcard, a name with
  // no CP1251 form) is still a source given: it is reported, and the current
  // folder is never listed in its place. Where this is off, such an
  // argument is passed over in silence and a run without another source
  // lists the current folder.
  bool unnamed_paths_reported = true;
};

// The Windows program's.
constexpr Conventions WindowsProgramConventions() {
  return {/*command_line_tool=*/false, /*options_may_name_paths=*/true,
          /*unnamed_paths_reported=*/true};
}

// The Linux tool's.
constexpr Conventions LinuxToolConventions() {
  return {/*command_line_tool=*/true, /*options_may_name_paths=*/false,
          /*unnamed_paths_reported=*/true};
}

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_CONVENTIONS_H_
