// The one order in which a run lists the names of a folder, whatever the
// platform and its file system give: a folder is listed the same way from
// run to run and on every system, and so are its undo file's lines.
#ifndef ZULEKO_SOURCES_NAME_ORDER_H_
#define ZULEKO_SOURCES_NAME_ORDER_H_

#include <string_view>

#include "platform/name_list.h"

namespace zuleko::sources {

// Whether `a` comes before `b`: character by character in the order of
// their Unicode code points (as UTF-8 names sort byte by byte), a name
// before every longer name it begins.
bool NamePrecedes(std::string_view a, std::string_view b);

// The names in that order.
platform::NameList SortedNames(const platform::NameList& names);

}  // namespace zuleko::sources

#endif  // ZULEKO_SOURCES_NAME_ORDER_H_
