// The commonest Russian words among those whose Latin spelling another word
// shares (мать and мат, весь and вес, быть and быт): where the lexicon knows
// both readings of a Latin word as listed words, the common one is the
// likelier meant. A short list written by hand, for want of a word-frequency
// list in the system's packages.
#ifndef ZULEKO_CONVERT_COMMON_WORDS_H_
#define ZULEKO_CONVERT_COMMON_WORDS_H_

#include <string_view>

namespace zuleko::convert {

// `word` in small CP1251 letters.
bool IsCommonWord(std::string_view word);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_COMMON_WORDS_H_
