// Giving every listed file its new name.
#ifndef ZULEKO_CONTROL_APPLY_LIST_H_
#define ZULEKO_CONTROL_APPLY_LIST_H_

#include <string>

#include "list/renaming_list.h"
#include "platform/platform.h"

namespace zuleko::control {

// Moves each listed file, in list order, to its new name. A line whose old
// part is a bare name is applied inside `base_prefix` (empty, or a folder
// ending in a separator). A move that fails leaves that file as it was and the
// rest go on; the list itself is not changed.
void ApplyList(const list::RenamingList& list, const std::string& base_prefix,
               platform::Platform& platform);

// Whether a line may be acted on at all. A line with a second "=" cannot be
// split with confidence (a path that held "=" would point at another file),
// and a line with an empty old or new part names no file.
bool IsActionableLine(const std::string& line);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_APPLY_LIST_H_
