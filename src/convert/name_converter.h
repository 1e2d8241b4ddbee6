// The name converter: a transliterated file name in, its Cyrillic form out.
#ifndef ZULEKO_CONVERT_NAME_CONVERTER_H_
#define ZULEKO_CONVERT_NAME_CONVERTER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "text/path_syntax.h"

namespace zuleko::convert {

// 1-based position of the row's key in `text`, 0 when absent. Dictionary rows
// compare with code-page casing ignored, letter rows byte for byte.
std::size_t FindKey(int row, std::string_view text);

// Rewrites the file-name part of `path` through the table; the path prefix and
// the extension come back unchanged. `no_dic` skips the dictionary rows.
// Never fails: every text gives a result.
std::string ConvertFileName(std::string_view path, bool no_dic, const text::PathSyntax& syntax);
// The same into `out`, replacing what it held: its room serves the next name
// too, so that converting a folder's names allocates next to nothing.
void ConvertFileName(std::string_view path, bool no_dic, const text::PathSyntax& syntax,
                     std::string& out);

// Rewrites a folder's bare name through the table, all of it: a folder has no
// extension, so "Vol. 2" and "Kino.live" are converted to their ends.
std::string ConvertFolderName(std::string_view name, bool no_dic, const text::PathSyntax& syntax);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_NAME_CONVERTER_H_
