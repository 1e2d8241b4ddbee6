// Building pair lines that can be trusted when they are read back.
#ifndef ZULEKO_LIST_PAIR_LINE_H_
#define ZULEKO_LIST_PAIR_LINE_H_

#include <string_view>

#include "list/renaming_list.h"

namespace zuleko::list {

// Whether a path can stand in a pair line. A "=" would be taken for the
// separator when the line is split, so that the line would name another
// path; CR, LF and NUL would cut the line in two when it is read back.
bool CanStandInPairLine(std::string_view path);

// Appends "old=new", unless the old path cannot stand in a pair line; then the
// file is simply not listed. Returns whether the line was added.
bool AddPairLine(std::string_view old_path, std::string_view new_path, RenamingList& list);

}  // namespace zuleko::list

#endif  // ZULEKO_LIST_PAIR_LINE_H_
