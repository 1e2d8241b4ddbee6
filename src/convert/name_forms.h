// Surnames and patronymics made from a word the lexicon lists, by the rules
// Russian makes them with: Григорьевич and Григорьев from Григорий,
// Ильинична from Илья, Соловьёв from соловей, Кузьмин from Кузьма. The lexicon
// seldom lists them itself.
#ifndef ZULEKO_CONVERT_NAME_FORMS_H_
#define ZULEKO_CONVERT_NAME_FORMS_H_

#include <string_view>

#include "convert/lexicon.h"

namespace zuleko::convert {

// `word` in small CP1251 letters.
bool IsNameMadeFromAListedWord(std::string_view word, const Lexicon& lexicon);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_NAME_FORMS_H_
