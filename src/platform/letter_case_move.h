// A rename that changes only the letter case, written once for every
// platform. On a file system that ignores case such a rename may find the
// file itself in its way, or be reported done while the old spelling stays;
// then the file goes through its stopover (LetterCaseStopover), a free name
// in the same folder, in two moves that never replace.
#ifndef ZULEKO_PLATFORM_LETTER_CASE_MOVE_H_
#define ZULEKO_PLATFORM_LETTER_CASE_MOVE_H_

#include <string>
#include <string_view>

#include "text/cp1251.h"

namespace zuleko::platform {

// True when the new path differs from the old one only in letter case (both
// CP1251, as the program names them).
inline bool IsLetterCaseChange(std::string_view from, std::string_view to) {
  return from != to && text::EqualIgnoringCase(from, to);
}

// Moves `from` to `to` through `stopover`, with `move` (which never
// replaces) for every step, so that no step can replace a file either. A
// failed second step moves the file back; true only when it arrived. A
// process killed between the steps leaves the file at its stopover, never
// loses it.
template <typename Path, typename Move>
bool MoveThroughStopover(const Path& from, const Path& stopover, const Path& to, Move&& move) {
  if (!move(from, stopover)) return false;
  if (move(stopover, to)) return true;
  move(stopover, from);
  return false;
}

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_LETTER_CASE_MOVE_H_
