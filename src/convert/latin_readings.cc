#include "convert/latin_readings.h"

#include <algorithm>
#include <cstring>

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

struct Option {
  std::string cyrillic;  // CP1251
  int cost;
};

// A piece of the Latin word read as one: its length and how it may be read.
struct Unit {
  std::size_t length;
  std::vector<Option> options;
};

constexpr int kMostCost = 8;  // readings dearer than this are not made
constexpr std::size_t kMostReadings = 256;
// Names whose -ий is written -i (Yuri, Dmitri, Anatoli) are this long at most.
constexpr std::size_t kLongestShortName = 7;

std::string Cy(std::string_view utf8) { return text::Cp1251FromUtf8Literal(utf8); }

bool IsCyrillicVowel(unsigned char c) {
  static const std::string vowels = Cy("аеёиоуыэюя");
  return c != 0 && vowels.find(static_cast<char>(c)) != std::string::npos;
}

// A small Cyrillic consonant that may be followed by a soft sign or softened
// by the vowel after it (not й, which is no such consonant).
bool IsConsonant(unsigned char c) {
  static const std::string consonants = Cy("бвгджзклмнпрстфхцчшщ");
  return c != 0 && consonants.find(static_cast<char>(c)) != std::string::npos;
}

// Consonants after which Russian writes a soft sign (never after г, к, х, ц).
bool MayTakeSoftSign(unsigned char c) {
  static const std::string consonants = Cy("бвджзлмнпрстфчшщ");
  return c != 0 && consonants.find(static_cast<char>(c)) != std::string::npos;
}

// г, к, х, ж, ш, ч and щ: after them Russian writes и, never ы.
bool TakesNoHardI(unsigned char c) {
  static const std::string consonants = Cy("гкхжшчщ");
  return c != 0 && consonants.find(static_cast<char>(c)) != std::string::npos;
}

// When a rule of the table below applies, beside the letters it looks at;
// every condition it names must hold. `before` is the last letter of the most
// likely reading so far.
enum When : unsigned {
  kAtStart = 1U << 0,          // the letters begin the word
  kNotAtStart = 1U << 1,       // they do not
  kAtEnd = 1U << 2,            // the letters it looks at end the word
  kNotAtEnd = 1U << 3,         // more follows them
  kAfterConsonant = 1U << 4,   // `before` is a consonant (IsConsonant)
  kAfterSoftenable = 1U << 5,  // one that may take a soft sign (MayTakeSoftSign)
  kAfterHushing = 1U << 6,     // one after which Russian writes и, never ы
  kAfterVowel = 1U << 7,       // `before` is a vowel
  kAfterVowelNotI = 1U << 8,   // a vowel but и
  kAfterHardI = 1U << 9,       // `before` is ы
  kAfterA = 1U << 10,          // `before` is а
  kXIsKh = 1U << 11,           // the name writes x for х (ReadingHints)
  kShortWord = 1U << 12,       // the word is a short name's length at most
  kTwoAfterKgh = 1U << 13,     // the Latin letter two back is k, g or h
};

// One way of reading a piece of Latin: the letters it looks at, how many of
// them it reads (the others are only looked at), when it applies, the
// letters one of which must follow (none: anything or nothing may), and its
// readings, the likeliest first, in UTF-8 with their costs.
struct Spelling {
  const char* utf8;  // nullptr past the last
  int cost;
};
struct Rule {
  const char* latin;
  std::size_t length;
  unsigned when;
  const char* followed_by;
  Spelling options[4];
};

constexpr unsigned kAlways = 0;
constexpr const char* kAnything = "";
constexpr const char* kLatinConsonants = "bcdfghjklmnpqrstvwxz";

// The rules, tried in this order: the first that applies reads the piece.
// A letter no rule reads stays as it is.
constexpr Rule kRules[] = {
    // The signs: ' and ` for the soft sign, '' and `` for the hard one (the
    // scholarly systems), and ' after y or e marking ы or э (y', e`).
    {"``", 2, kAlways, kAnything, {{"ъ", 0}, {"ь", 1}}},
    {"''", 2, kAlways, kAnything, {{"ъ", 0}, {"ь", 1}}},
    {"`", 1, kAlways, kAnything, {{"ь", 0}, {"ъ", 1}}},
    {"y'", 2, kAfterConsonant, kAnything, {{"ы", 0}, {"ь", 2}}},
    {"y`", 2, kAfterConsonant, kAnything, {{"ы", 0}, {"ь", 2}}},
    {"e`", 2, kAlways, kAnything, {{"э", 0}, {"еь", 4}}},
    {"e'", 2, kNotAtEnd, kAnything, {{"э", 0}, {"еь", 4}}},

    // Four and three letters.
    {"shch", 4, kAlways, kAnything, {{"щ", 0}}},
    {"tsya", 4, kAtEnd, kAnything, {{"тся", 0}, {"ться", 1}, {"ця", 3}}},
    {"tsia", 4, kAtEnd, kAnything, {{"тся", 0}, {"ться", 1}, {"ця", 3}}},
    {"shh", 3, kAlways, kAnything, {{"щ", 0}}},
    // -ckij, -ckiy, -ckaya: surnames in -цкий written with c.
    {"ck", 2, kNotAtStart, "aiyoe", {{"цк", 0}, {"к", 1}}},
    {"sch", 3, kAlways, kAnything, {{"щ", 0}, {"сч", 1}}},
    {"tch", 3, kAtStart, kAnything, {{"ч", 0}}},
    {"tch", 3, kAlways, kAnything, {{"тч", 0}, {"ч", 1}}},

    // Two letters.
    {"zh", 2, kAlways, kAnything, {{"ж", 0}}},
    {"kh", 2, kAlways, kAnything, {{"х", 0}, {"кх", 3}}},
    {"ch", 2, kAlways, kAnything, {{"ч", 0}}},
    // Careless writing gives sh for щ too.
    {"sh", 2, kAlways, kAnything, {{"ш", 0}, {"щ", 2}}},
    // Watson, Robson: тс before -on at the word's end.
    {"tson", 2, kAtEnd, kAnything, {{"тс", 0}, {"ц", 1}}},
    {"ts", 2, kAlways, kAnything, {{"ц", 0}, {"тс", 1}}},
    {"tz", 2, kAlways, kAnything, {{"ц", 0}, {"тз", 1}}},
    {"cz", 2, kAlways, kAnything, {{"ц", 0}}},
    // Passport spelling: ie for the hard sign before a softened vowel
    // (podieezd, obieiavlenie).
    {"iee", 2, kAfterConsonant, kAnything, {{"ъ", 0}, {"ие", 2}, {"ье", 2}}},
    {"iei", 2, kAfterConsonant, "aue", {{"ъ", 0}, {"ие", 2}, {"ье", 2}}},
    // -iy after a consonant: ый as often as ий (Stariy).
    {"iy", 2, kAtEnd | kAfterHushing, kAnything, {{"ий", 0}, {"ый", 2}}},
    {"iy", 2, kAtEnd | kAfterConsonant, kAnything, {{"ий", 0}, {"ый", 1}}},
    {"ph", 2, kAlways, kAnything, {{"ф", 0}, {"пх", 2}}},
    {"ck", 2, kAlways, kAnything, {{"к", 0}}},

    // A vowel softened by y or j before it: after a consonant the y may
    // also stand for a soft sign (Vasilyevich, gostya), or for the hard
    // sign after a prefix (obyavlenie, podyezd).
    {"ya", 2, kAfterConsonant, kAnything, {{"я", 0}, {"ья", 1}, {"ъя", 2}}},
    {"ja", 2, kAfterConsonant, kAnything, {{"я", 0}, {"ья", 1}, {"ъя", 2}}},
    {"yu", 2, kAfterConsonant, kAnything, {{"ю", 0}, {"ью", 1}, {"ъю", 2}}},
    {"ju", 2, kAfterConsonant, kAnything, {{"ю", 0}, {"ью", 1}, {"ъю", 2}}},
    {"yo", 2, kAfterConsonant, kAnything, {{"ё", 0}, {"ьё", 1}, {"ъё", 2}}},
    {"jo", 2, kAfterConsonant, kAnything, {{"ё", 0}, {"ьё", 1}, {"ъё", 2}}},
    // Grigoryev, but belye at the end.
    {"je", 2, kAfterConsonant, kAnything, {{"е", 0}, {"ье", 1}}},
    {"ye", 2, kAfterConsonant | kAtEnd, kAnything, {{"ые", 0}, {"ье", 4}}},
    {"ye", 2, kAfterConsonant, kAnything, {{"ье", 0}, {"ые", 1}, {"ъе", 2}}},
    {"ya", 2, kAlways, kAnything, {{"я", 0}}},
    {"ja", 2, kAlways, kAnything, {{"я", 0}}},
    {"yu", 2, kAlways, kAnything, {{"ю", 0}}},
    {"ju", 2, kAlways, kAnything, {{"ю", 0}}},
    {"yo", 2, kAlways, kAnything, {{"ё", 0}, {"йо", 1}}},
    {"jo", 2, kAlways, kAnything, {{"ё", 0}, {"йо", 1}}},
    {"ye", 2, kAlways, kAnything, {{"е", 0}, {"э", 1}}},
    {"je", 2, kAlways, kAnything, {{"е", 0}, {"э", 1}}},
    // ia, iu, ie: я, ю and е softened by i.
    {"ia", 2, kAtStart, kAnything, {{"я", 0}, {"иа", 1}}},
    {"iu", 2, kAtStart, kAnything, {{"ю", 0}, {"иу", 1}}},
    {"ie", 2, kAtStart, kAnything, {{"ие", 0}}},
    {"ia", 2, kAlways, kAnything, {{"ия", 0}, {"иа", 1}, {"я", 1}, {"ья", 2}}},
    {"iu", 2, kAlways, kAnything, {{"иу", 0}, {"ю", 1}, {"ью", 2}}},
    // Before v mostly a surname's soft sign: Prokofiev, Vasiliev.
    {"iev", 2, kAlways, kAnything, {{"ье", 0}, {"ие", 1}}},
    {"ie", 2, kAlways, kAnything, {{"ие", 0}, {"ье", 1}}},

    // One letter.
    {"a", 1, kAlways, kAnything, {{"а", 0}}},
    {"b", 1, kAlways, kAnything, {{"б", 0}}},
    {"v", 1, kAlways, kAnything, {{"в", 0}}},
    {"w", 1, kAlways, kAnything, {{"в", 0}}},
    {"g", 1, kAlways, kAnything, {{"г", 0}}},
    {"d", 1, kAlways, kAnything, {{"д", 0}}},
    {"z", 1, kAlways, kAnything, {{"з", 0}}},
    {"k", 1, kAlways, kAnything, {{"к", 0}}},
    {"q", 1, kAlways, kAnything, {{"к", 0}}},
    {"l", 1, kAlways, kAnything, {{"л", 0}}},
    {"m", 1, kAlways, kAnything, {{"м", 0}}},
    {"n", 1, kAlways, kAnything, {{"н", 0}}},
    {"o", 1, kAlways, kAnything, {{"о", 0}}},
    {"p", 1, kAlways, kAnything, {{"п", 0}}},
    {"r", 1, kAlways, kAnything, {{"р", 0}}},
    {"s", 1, kAlways, kAnything, {{"с", 0}}},
    {"t", 1, kAlways, kAnything, {{"т", 0}}},
    {"u", 1, kAlways, kAnything, {{"у", 0}}},
    {"f", 1, kAlways, kAnything, {{"ф", 0}}},
    {"h", 1, kAlways, kAnything, {{"х", 0}}},
    // The scholarly system writes x for х, as do names that start with it.
    {"x", 1, kXIsKh, kAnything, {{"х", 0}, {"кс", 1}}},
    {"x", 1, kAtStart, kAnything, {{"х", 0}, {"кс", 1}}},
    {"x", 1, kAlways, kAnything, {{"кс", 0}, {"х", 1}}},
    {"j", 1, kAlways, kAnything, {{"й", 0}}},
    // Before a vowel it may be the hard sign: pod'ezd.
    {"'", 1, kAtEnd, kAnything, {{"ь", 0}}},
    {"'", 1, kAlways, kAnything, {{"ь", 0}, {"ъ", 1}}},
    // э is written e too; at a word's start and after a vowel it is
    // common. ё is written e as well; a soft sign left out before it
    // (Grigorev).
    {"e", 1, kAfterSoftenable, kAnything, {{"е", 0}, {"э", 2}, {"ё", 3}, {"ье", 3}}},
    {"e", 1, kAfterConsonant, kAnything, {{"е", 0}, {"э", 2}, {"ё", 3}}},
    {"e", 1, kAlways, kAnything, {{"е", 0}, {"э", 1}, {"ё", 3}}},
    // Written for ц far more often than for к, which has its own k.
    {"c", 1, kAlways, kAnything, {{"ц", 0}, {"к", 1}}},
    // Russian never writes ы before и: staryi.
    {"i", 1, kAfterHardI, kAnything, {{"й", 0}}},
    // After a vowel, i closing a syllable is й; at the word's end either,
    // though Russian words seldom end in аи.
    {"i", 1, kAfterA | kAtEnd, kAnything, {{"й", 0}, {"и", 1}}},
    {"i", 1, kAfterVowelNotI | kAtEnd, kAnything, {{"и", 0}, {"й", 1}}},
    {"i", 1, kAfterVowelNotI, kLatinConsonants, {{"й", 0}, {"и", 1}}},
    // -kii, -gii, -hii end adjectives and surnames (Vysotskii): кий.
    {"i", 1, kAfterVowel | kAtEnd | kTwoAfterKgh, kAnything, {{"й", 0}, {"и", 1}}},
    {"i", 1, kAfterVowel | kAtEnd, kAnything, {{"и", 0}, {"й", 1}}},
    // Yuri, Dmitri: a name's -ий is often written -i.
    {"i", 1, kAfterConsonant | kAtEnd | kShortWord, kAnything, {{"и", 0}, {"ий", 2}}},
    // A soft sign left out before и: Ilich, Ilinichna.
    {"i", 1, kAfterSoftenable, kAnything, {{"и", 0}, {"ьи", 3}}},
    {"i", 1, kAlways, kAnything, {{"и", 0}}},
    {"y", 1, kAfterHushing | kAtEnd, kAnything, {{"ий", 0}, {"и", 1}}},
    {"y", 1, kAfterHushing, kAnything, {{"и", 0}, {"ы", 2}}},
    // English style: -y for -ый, -ий and -ой (Stary, Dmitry, Zoloty).
    {"y", 1, kAfterConsonant | kAtEnd, kAnything, {{"ы", 0}, {"ый", 1}, {"ой", 2}, {"ий", 3}}},
    {"y", 1, kAfterConsonant, kAnything, {{"ы", 0}, {"й", 3}}},
    {"y", 1, kAlways, kAnything, {{"й", 0}}},
};

// Whether `rule` reads the piece of `word` at `at`.
bool Applies(const Rule& rule, std::string_view word, std::size_t at, unsigned char before,
             ReadingHints hints) {
  const std::string_view latin = rule.latin;
  if (word.substr(at, latin.size()) != latin) return false;
  const std::size_t end = at + latin.size();
  const unsigned when = rule.when;
  const auto needs = [&](When condition) { return (when & condition) != 0; };
  if (needs(kAtStart) && at != 0) return false;
  if (needs(kNotAtStart) && at == 0) return false;
  if (needs(kAtEnd) && end != word.size()) return false;
  if (needs(kNotAtEnd) && end == word.size()) return false;
  if (needs(kAfterConsonant) && !IsConsonant(before)) return false;
  if (needs(kAfterSoftenable) && !MayTakeSoftSign(before)) return false;
  if (needs(kAfterHushing) && !TakesNoHardI(before)) return false;
  if (needs(kAfterVowel) && !IsCyrillicVowel(before)) return false;
  static const unsigned char small_i = static_cast<unsigned char>(Cy("и")[0]);
  static const unsigned char hard_i = static_cast<unsigned char>(Cy("ы")[0]);
  static const unsigned char small_a = static_cast<unsigned char>(Cy("а")[0]);
  if (needs(kAfterVowelNotI) && (!IsCyrillicVowel(before) || before == small_i)) return false;
  if (needs(kAfterHardI) && before != hard_i) return false;
  if (needs(kAfterA) && before != small_a) return false;
  if (needs(kXIsKh) && !hints.x_is_kh) return false;
  if (needs(kShortWord) && word.size() > kLongestShortName) return false;
  if (needs(kTwoAfterKgh) && (at < 2 || std::strchr("kgh", word[at - 2]) == nullptr)) {
    return false;
  }
  const std::string_view followed_by = rule.followed_by;
  return followed_by.empty() ||
         (end < word.size() && followed_by.find(word[end]) != std::string_view::npos);
}

// The rules with their readings in CP1251, in the table's order, by the
// first letter they look at.
struct ReadyRule {
  const Rule* rule;
  Unit unit;
};
const std::vector<ReadyRule>& RulesStartingWith(char c) {
  static const std::vector<std::vector<ReadyRule>> by_first_letter = [] {
    std::vector<std::vector<ReadyRule>> ready(256);
    for (const Rule& rule : kRules) {
      Unit unit{rule.length, {}};
      for (const Spelling& option : rule.options) {
        if (option.utf8 == nullptr) break;
        unit.options.push_back({Cy(option.utf8), option.cost});
      }
      ready[static_cast<unsigned char>(rule.latin[0])].push_back({&rule, std::move(unit)});
    }
    return ready;
  }();
  return by_first_letter[static_cast<unsigned char>(c)];
}

// The piece of `word` that starts at `at`, and how it may be read. `before` is
// the last letter of the most likely reading so far (0 at the word's start).
Unit UnitAt(std::string_view word, std::size_t at, unsigned char before, ReadingHints hints) {
  for (const ReadyRule& ready : RulesStartingWith(word[at])) {
    if (Applies(*ready.rule, word, at, before, hints)) return ready.unit;
  }
  return Unit{1, {{std::string(1, word[at]), 0}}};
}

// A soft sign the Latin left out may follow a consonant at the word's end or
// before another consonant.
void AddLeftOutSoftSigns(std::vector<Unit>& units) {
  static const std::string soft_sign = Cy("ь");
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::string& primary = units[i].options.front().cyrillic;
    const auto last = static_cast<unsigned char>(primary.back());
    if (!MayTakeSoftSign(last)) continue;
    int cost = 2;
    if (i + 1 < units.size()) {
      const auto first_next = static_cast<unsigned char>(units[i + 1].options.front().cyrillic[0]);
      if (!IsConsonant(first_next) || first_next == last) continue;
      // Seldom between two consonants at the word's start (льда, льгота).
      cost = i == 0 ? 4 : 3;
    }
    const std::size_t count = units[i].options.size();
    for (std::size_t o = 0; o < count; ++o) {
      const Option& option = units[i].options[o];
      if (!MayTakeSoftSign(static_cast<unsigned char>(option.cyrillic.back()))) continue;
      units[i].options.push_back({option.cyrillic + soft_sign, option.cost + cost});
    }
  }
}

// The cheapest readings, at most kMostReadings of them: a beam over the
// units keeps the cheapest beginnings, which is exact for costs that only add
// up, and bounds the work a word of any length may cost. Of readings that
// cost the same, the one made first (of the cheaper beginning, then of the
// likelier option) comes first.
std::vector<Reading> CheapestReadings(const std::vector<Unit>& units) {
  std::vector<Reading> beam{{std::string(), 0}};
  std::vector<Reading> next;
  // The candidates by cost, as (reading of the beam, option of the unit):
  // only those kept are ever spelled out.
  std::vector<std::pair<std::size_t, std::size_t>> by_cost[kMostCost + 1];
  for (const Unit& unit : units) {
    for (auto& candidates : by_cost) candidates.clear();
    for (std::size_t r = 0; r < beam.size(); ++r) {
      for (std::size_t o = 0; o < unit.options.size(); ++o) {
        const int cost = beam[r].cost + unit.options[o].cost;
        if (cost <= kMostCost) by_cost[cost].emplace_back(r, o);
      }
    }
    next.clear();
    for (const auto& candidates : by_cost) {
      for (const auto& [r, o] : candidates) {
        if (next.size() == kMostReadings) break;
        const Option& option = unit.options[o];
        next.push_back({beam[r].cyrillic + option.cyrillic, beam[r].cost + option.cost});
      }
    }
    if (next.empty()) {  // every option too dear: the cheapest alone goes on
      for (const Reading& reading : beam) {
        next.push_back({reading.cyrillic + unit.options.front().cyrillic,
                        reading.cost + unit.options.front().cost});
      }
      std::stable_sort(next.begin(), next.end(),
                       [](const Reading& a, const Reading& b) { return a.cost < b.cost; });
    }
    beam.swap(next);
  }
  return beam;
}

}  // namespace

std::vector<Reading> ReadingsOf(std::string_view word, ReadingHints hints) {
  // The scholarly system's marks in the word itself tell the same as in
  // the rest of the name.
  for (const char* mark : {"`", "y'", "cz", "shh"}) {
    if (word.find(mark) != std::string_view::npos) hints.x_is_kh = true;
  }
  std::vector<Unit> units;
  unsigned char before = 0;
  for (std::size_t at = 0; at < word.size();) {
    Unit unit = UnitAt(word, at, before, hints);
    at += unit.length;
    before = static_cast<unsigned char>(unit.options.front().cyrillic.back());
    units.push_back(std::move(unit));
  }
  AddLeftOutSoftSigns(units);

  return CheapestReadings(units);
}

}  // namespace zuleko::convert
