// Where the /smart option's Russian lexicon comes from: the hunspell
// dictionary beside the program (zuleko.ru_RU.dic and zuleko.ru_RU.aff, so
// that a scan of the program's folder passes over them as over the program),
// or else the system's own (ru_RU.dic and ru_RU.aff in the platform's
// dictionary folder).
#ifndef ZULEKO_CONTROL_LEXICON_FILES_H_
#define ZULEKO_CONTROL_LEXICON_FILES_H_

#include <optional>

#include "convert/lexicon.h"
#include "platform/file_system.h"

namespace zuleko::control {

// Nothing when neither dictionary is there or can be read.
std::optional<convert::Lexicon> LoadLexicon(platform::FileSystem& files);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_LEXICON_FILES_H_
