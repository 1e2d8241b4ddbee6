// A hunspell dictionary of a few words, in the format of Debian's ru_RU
// files, for tests of the lexicon and of the converter that consults it.
#ifndef ZULEKO_TESTS_SUPPORT_SMALL_LEXICON_H_
#define ZULEKO_TESTS_SUPPORT_SMALL_LEXICON_H_

namespace zuleko::testing {

// Flag A: the genitive of nouns in -а (ы, or и after к, г, х); flag B: the
// past tense of verbs in -ть; flag C: the short form of adjectives in -ой.
inline constexpr char kSmallAff[] =
    "SET UTF-8\n"
    "TRY оеаин\n"
    "\n"
    "SFX A Y 2\n"
    "SFX A   а   ы   [^кгх]а\n"
    "SFX A   а   и   [кгх]а\n"
    "\n"
    "SFX B Y 1\n"
    "SFX B   ть  л   ть\n"
    "\n"
    "SFX C Y 1\n"
    "SFX C   ой  0   ой\n";

inline constexpr char kSmallDic[] =
    "16\n"
    "звезда/A\n"
    "рука/A\n"
    "Москва/A\n"
    "быть/B\n"
    "кошка\n"
    "это\n"
    "конь\n"
    "подъезд\n"
    "быль\n"
    "пусть\n"
    "пустой/C\n"
    "Григорий\n"
    "соловей\n"
    "мат\n"
    "мать\n"
    "café\n";

}  // namespace zuleko::testing

#endif  // ZULEKO_TESTS_SUPPORT_SMALL_LEXICON_H_
