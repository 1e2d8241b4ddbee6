// Where the /smart option's Russian lexicon comes from: the hunspell
// dictionary beside the program (zuleko.ru_RU.dic and zuleko.ru_RU.aff, so
// that a scan of the program's folder passes over them as over the program),
// or else the system's own (ru_RU.dic and ru_RU.aff in the platform's
// dictionary folder).
#ifndef ZULEKO_CONTROL_LEXICON_FILES_H_
#define ZULEKO_CONTROL_LEXICON_FILES_H_

#include <optional>

#include "convert/lexicon.h"
#include "convert/word_list.h"
#include "platform/file_system.h"

namespace zuleko::control {

// Nothing when neither dictionary is there or can be read. The dictionary
// and the English words are compiled once into the user's cache folder
// (CompiledCache) and read from there while their files stay the same.
std::optional<convert::Lexicon> LoadLexicon(platform::FileSystem& files);

// The English words that tell a Latin word that stays English: the common
// words of hunspell's en_US.dic beside the program (zuleko.en_US.dic) or in
// the system's dictionary folder, else of the platform's English word list;
// empty when there is none.
convert::WordList LoadEnglishWords(platform::FileSystem& files);

// The user's own words (FileSystem::OwnWordFiles), all of those that can be
// read; empty when there are none.
convert::WordList LoadOwnWords(platform::FileSystem& files);

}  // namespace zuleko::control

#endif  // ZULEKO_CONTROL_LEXICON_FILES_H_
