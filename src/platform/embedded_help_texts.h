// The help texts, built into the program from resources/help (the same files
// the Windows string table is made from), in UTF-8.
#ifndef ZULEKO_PLATFORM_EMBEDDED_HELP_TEXTS_H_
#define ZULEKO_PLATFORM_EMBEDDED_HELP_TEXTS_H_

#include <string_view>

namespace zuleko::platform {

// The text with this string-table identifier; empty when there is none.
std::string_view EmbeddedHelpText(int id);

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_EMBEDDED_HELP_TEXTS_H_
