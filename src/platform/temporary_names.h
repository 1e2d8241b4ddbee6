// The names a platform gives a file only for a moment, and when it does,
// written once for every platform: the in-between name of a rename that
// changes only the letter case, and the temporary file of a whole-file save.
//
// Both start with "." so that a POSIX listing passes over them like any
// hidden file, and both carry the program's name so that a user who finds one
// left by a killed run can tell where it comes from. Each platform applies
// them in its own encoding (UTF-8 or UTF-16), hence the templates.
#ifndef ZULEKO_PLATFORM_TEMPORARY_NAMES_H_
#define ZULEKO_PLATFORM_TEMPORARY_NAMES_H_

#include <string>
#include <string_view>

#include "text/cp1251.h"

namespace zuleko::platform {
namespace temporary_names_detail {

template <typename String>
String Widened(std::string_view ascii) {
  return String(ascii.begin(), ascii.end());
}

}  // namespace temporary_names_detail

// True when the new path differs from the old one only in letter case (both
// CP1251, as the program names them). Such a rename may find the file itself
// in its way on a file system that ignores case, or be reported done while
// the old spelling stays; then it goes through the in-between name.
inline bool IsLetterCaseChange(const std::string& from, const std::string& to) {
  return from != to && text::LowerCase(from) == text::LowerCase(to);
}

// The in-between name, in the same folder, for the file whose last piece is
// `name`: ".vesna.mp3.zuleko-case". It keeps the old name, so that a file
// caught there by a killed run is still recognisable.
template <typename String>
String LetterCaseStopover(const String& name) {
  using temporary_names_detail::Widened;
  return Widened<String>(".") + name + Widened<String>(".zuleko-case");
}

// Moves `from` to `to` through `between`, with `move` (which never
// replaces) for every step, so that no step can replace a file either. A
// failed second step moves the file back; true only when it arrived.
template <typename Path, typename Move>
bool MoveThroughStopover(const Path& from, const Path& between, const Path& to, Move&& move) {
  if (!move(from, between)) return false;
  if (move(between, to)) return true;
  move(between, from);
  return false;
}

// How many temporary names a save tries before it gives up: each attempt
// that finds its name taken (a file left by a killed run of the same process
// id) tries the next.
inline constexpr int kSaveAttempts = 100;

// The name of a save's temporary file, in the folder of the file it will
// replace: ".zuleko-save-<process id>-<attempt>". The process id keeps two
// runs apart; the attempt counts from 0.
template <typename String>
String SaveTemporaryName(unsigned long process_id, int attempt) {
  return temporary_names_detail::Widened<String>(".zuleko-save-" + std::to_string(process_id) +
                                                 "-" + std::to_string(attempt));
}

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_TEMPORARY_NAMES_H_
