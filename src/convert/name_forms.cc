#include "convert/name_forms.h"

#include <string>
#include <vector>

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

// A name's ending and the endings the word it is made from may have had.
struct Derivation {
  std::string ending;
  std::vector<std::string> base_endings;
};

std::vector<Derivation> MakeDerivations() {
  const auto cy = [](std::string_view utf8) { return text::Cp1251FromUtf8Literal(utf8); };
  const struct {
    const char* ending;
    std::vector<const char*> base_endings;
  } table[] = {
      // Patronymics: Григорьевич, Сергеевич, Игоревич, Петрович, Ильич,
      // Ильинична, Кузьминична, in both genders.
      {"ьевич", {"ий"}},
      {"ьевна", {"ий"}},
      {"евич", {"й", "ь"}},
      {"евна", {"й", "ь"}},
      {"ович", {""}},
      {"овна", {""}},
      {"инична", {"а", "я"}},
      {"ич", {"а", "я"}},
      // Surnames: Григорьев, Соловьёв, Сергеев, Королёв, Петров, Кузьмин, Ильин.
      {"ьев", {"ий", "ей", "ь"}},
      {"ьева", {"ий", "ей", "ь"}},
      {"ьёв", {"ий", "ей", "ь"}},
      {"ьёва", {"ий", "ей", "ь"}},
      {"ев", {"й", "ь"}},
      {"ева", {"й", "ь"}},
      {"ёв", {"й", "ь"}},
      {"ёва", {"й", "ь"}},
      {"ов", {""}},
      {"ова", {""}},
      {"ин", {"а", "я"}},
      {"ина", {"а", "я"}},
  };
  std::vector<Derivation> derivations;
  for (const auto& row : table) {
    Derivation derivation{cy(row.ending), {}};
    for (const char* base_ending : row.base_endings) {
      derivation.base_endings.push_back(cy(base_ending));
    }
    derivations.push_back(std::move(derivation));
  }
  return derivations;
}

// The word a name is made from is three letters long at least.
constexpr std::size_t kShortestBase = 3;

}  // namespace

bool IsNameMadeFromAListedWord(std::string_view word, const Lexicon& lexicon) {
  static const std::vector<Derivation> derivations = MakeDerivations();
  std::string base;
  for (const Derivation& derivation : derivations) {
    const std::string_view& ending = derivation.ending;
    if (word.size() < ending.size() + kShortestBase - 1) continue;
    if (word.substr(word.size() - ending.size()) != ending) continue;
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    for (const std::string& base_ending : derivation.base_endings) {
      base.assign(stem).append(base_ending);
      if (base.size() < kShortestBase) continue;
      if (lexicon.StandingOf(base) == WordStanding::kHeadword) return true;
    }
  }
  return false;
}

}  // namespace zuleko::convert
