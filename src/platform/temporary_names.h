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
inline constexpr std::string_view kSaveTemporaryPrefix = ".zuleko-save-";

template <typename String>
String SaveTemporaryName(unsigned long process_id, int attempt) {
  return temporary_names_detail::Widened<String>(std::string(kSaveTemporaryPrefix) +
                                                 std::to_string(process_id) + "-" +
                                                 std::to_string(attempt));
}

// Whether `name` is a save's temporary name exactly as SaveTemporaryName
// makes it: the prefix, digits, "-", digits, and nothing else, so that no
// file of the user's that merely begins alike is ever taken for one.
inline bool IsSaveTemporaryName(std::string_view name) {
  if (name.substr(0, kSaveTemporaryPrefix.size()) != kSaveTemporaryPrefix) return false;
  name.remove_prefix(kSaveTemporaryPrefix.size());
  const auto digits = [](std::string_view piece) {
    return !piece.empty() && piece.size() <= 20 &&
           piece.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::size_t dash = name.find('-');
  return dash != std::string_view::npos && digits(name.substr(0, dash)) &&
         digits(name.substr(dash + 1));
}

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_TEMPORARY_NAMES_H_
