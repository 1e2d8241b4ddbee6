// The names a platform gives a file only for a moment, written once for every
// platform: the stopover of a rename that changes only the letter case, and
// the temporary file of a whole-file save.
//
// Both start with "." so that a POSIX listing passes over them like any
// hidden file, and both carry the program's name so that a user who finds one
// left by a killed run can tell where it comes from. Each platform applies
// them in its own encoding (UTF-8 or UTF-16), hence the templates.
#ifndef ZULEKO_PLATFORM_TEMPORARY_NAMES_H_
#define ZULEKO_PLATFORM_TEMPORARY_NAMES_H_

#include <string>
#include <string_view>

namespace zuleko::platform {
namespace temporary_names_detail {

template <typename String>
String Widened(std::string_view ascii) {
  return String(ascii.begin(), ascii.end());
}

}  // namespace temporary_names_detail

// The stopover, in the same folder, of the file whose last piece is `name`:
// ".vesna.mp3.zuleko-case". It keeps the old name, so that a file caught
// there by a killed run is still recognisable.
template <typename String>
String LetterCaseStopover(const String& name) {
  using temporary_names_detail::Widened;
  return Widened<String>(".") + name + Widened<String>(".zuleko-case");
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
