// The capitalisation pass: a capital on the first word byte of a new name and
// on the first word byte after its first dash or dot.
#ifndef ZULEKO_CONVERT_CAPITALIZATION_H_
#define ZULEKO_CONVERT_CAPITALIZATION_H_

#include <string>
#include <string_view>

#include "list/renaming_list.h"
#include "text/path_syntax.h"

namespace zuleko::convert {

// Capitalises the file-name part of one path; the path prefix is not looked at.
std::string CapitalizeFileName(std::string_view path, const text::PathSyntax& syntax);

// Rewrites the new part of every line in place, but of a line that keeps
// its letter case (LineTag::keeps_case); old parts never change. The caller
// skips it under /nocap.
void CapitalizeNewNames(list::RenamingList& list, const text::PathSyntax& syntax);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_CAPITALIZATION_H_
