// The rules every new name obeys, whether the converter made it or the user
// typed it over the one offered.
#ifndef ZULEKO_CONTROL_NEW_NAME_CHECK_H_
#define ZULEKO_CONTROL_NEW_NAME_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zuleko::control {

enum class NameProblem : std::uint8_t {
  kNone,
  kEmpty,
  kSeparator,     // "/" or "\": it would name another folder
  kEqualsSign,    // the undo file would read it as the separator
  kDotName,       // "." or "..": the folder itself or the one above
  kUndoFileName,  // a later run would take the file for an undo file
  kTooLong,
  kControlCharacter,  // a line break or another control character
  kNoWindows1251Form,
  kTaken,  // another file bears it, or another row asks for it
};

// The longest name, in characters, that every file system the program runs
// on keeps.
inline constexpr std::size_t kLongestName = 255;

// The problem with `name` (a file-name part, no folder) as a new name, or
// kNone. A name taken is found by the question, which knows the other rows.
NameProblem CheckNewName(std::string_view name);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_NEW_NAME_CHECK_H_
