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

bool IsLatinConsonant(char c) {
  return c >= 'a' && c <= 'z' && std::strchr("aeiouy", c) == nullptr;
}

Unit Read(std::size_t length, std::initializer_list<std::pair<const char*, int>> options) {
  Unit unit{length, {}};
  for (const auto& [utf8, cost] : options) unit.options.push_back({Cy(utf8), cost});
  return unit;
}

// The piece of `word` that starts at `at`, and how it may be read. `before` is
// the last letter of the most likely reading so far (0 at the word's start).
Unit UnitAt(std::string_view word, std::size_t at, unsigned char before, ReadingHints hints) {
  const std::string_view rest = word.substr(at);
  const auto starts = [&](std::string_view piece) { return rest.substr(0, piece.size()) == piece; };
  const auto ends_after = [&](std::size_t length) { return at + length == word.size(); };
  const char next = rest.size() > 1 ? rest[1] : '\0';
  const bool after_consonant = IsConsonant(before);
  const bool at_start = before == 0;
  const char after_next = rest.size() > 2 ? rest[2] : '\0';

  // The signs: ' and ` for the soft sign, '' and `` for the hard one (the
  // scholarly systems), and ' after y or e marking ы or э (y', e`).
  if (starts("``") || starts("''")) return Read(2, {{"ъ", 0}, {"ь", 1}});
  if (rest[0] == '`') return Read(1, {{"ь", 0}, {"ъ", 1}});
  if ((starts("y'") || starts("y`")) && after_consonant) return Read(2, {{"ы", 0}, {"ь", 2}});
  if (starts("e`") || (starts("e'") && !ends_after(2))) return Read(2, {{"э", 0}, {"еь", 4}});

  // Four and three letters.
  if (starts("shch")) return Read(4, {{"щ", 0}});
  if ((starts("tsya") || starts("tsia")) && ends_after(4)) {
    return Read(4, {{"тся", 0}, {"ться", 1}, {"ця", 3}});
  }
  if (starts("shh")) return Read(3, {{"щ", 0}});
  // -ckij, -ckiy, -ckaya: surnames in -цкий written with c.
  if (starts("ck") && !at_start && std::strchr("aiyoe", after_next) != nullptr &&
      after_next != '\0') {
    return Read(2, {{"цк", 0}, {"к", 1}});
  }
  if (starts("sch")) return Read(3, {{"щ", 0}, {"сч", 1}});
  if (starts("tch")) return at_start ? Read(3, {{"ч", 0}}) : Read(3, {{"тч", 0}, {"ч", 1}});

  // Two letters.
  if (starts("zh")) return Read(2, {{"ж", 0}});
  if (starts("kh")) return Read(2, {{"х", 0}, {"кх", 3}});
  if (starts("ch")) return Read(2, {{"ч", 0}});
  // Careless writing gives sh for щ too.
  if (starts("sh")) return Read(2, {{"ш", 0}, {"щ", 2}});
  // Watson, Robson: тс before -on at the word's end.
  if (starts("tson") && ends_after(4)) return Read(2, {{"тс", 0}, {"ц", 1}});
  if (starts("ts")) return Read(2, {{"ц", 0}, {"тс", 1}});
  if (starts("tz")) return Read(2, {{"ц", 0}, {"тз", 1}});
  if (starts("cz")) return Read(2, {{"ц", 0}});
  // Passport spelling: ie for the hard sign before a softened vowel
  // (podieezd, obieiavlenie).
  if (starts("ie") && !at_start && after_consonant &&
      (after_next == 'e' ||
       (after_next == 'i' && rest.size() > 3 && std::strchr("aue", rest[3]) != nullptr))) {
    return Read(2, {{"ъ", 0}, {"ие", 2}, {"ье", 2}});
  }
  // -iy after a consonant: ый as often as ий (Stariy).
  if (starts("iy") && ends_after(2) && after_consonant) {
    return TakesNoHardI(before) ? Read(2, {{"ий", 0}, {"ый", 2}}) : Read(2, {{"ий", 0}, {"ый", 1}});
  }
  if (starts("ph")) return Read(2, {{"ф", 0}, {"пх", 2}});
  if (starts("ck")) return Read(2, {{"к", 0}});

  // A vowel softened by y, j or i before it: after a consonant the y may also
  // stand for a soft sign (Vasilyevich, gostya).
  if ((rest[0] == 'y' || rest[0] == 'j') && next != '\0' && std::strchr("aueo", next)) {
    if (after_consonant) {
      switch (next) {
        case 'a':
          // The hard sign too, after a prefix: obyavlenie, podyezd.
          return Read(2, {{"я", 0}, {"ья", 1}, {"ъя", 2}});
        case 'u':
          return Read(2, {{"ю", 0}, {"ью", 1}, {"ъю", 2}});
        case 'o':
          return Read(2, {{"ё", 0}, {"ьё", 1}, {"ъё", 2}});
        default:
          // Grigoryev, but belye at the end.
          if (rest[0] == 'j') return Read(2, {{"е", 0}, {"ье", 1}});
          return ends_after(2) ? Read(2, {{"ые", 0}, {"ье", 4}})
                               : Read(2, {{"ье", 0}, {"ые", 1}, {"ъе", 2}});
      }
    }
    switch (next) {
      case 'a':
        return Read(2, {{"я", 0}});
      case 'u':
        return Read(2, {{"ю", 0}});
      case 'o':
        return Read(2, {{"ё", 0}, {"йо", 1}});
      default:
        return Read(2, {{"е", 0}, {"э", 1}});
    }
  }
  if (rest[0] == 'i' && next != '\0' && std::strchr("aue", next)) {
    if (at_start) {
      switch (next) {
        case 'a':
          return Read(2, {{"я", 0}, {"иа", 1}});
        case 'u':
          return Read(2, {{"ю", 0}, {"иу", 1}});
        default:
          return Read(2, {{"ие", 0}});
      }
    }
    switch (next) {
      case 'a':
        return Read(2, {{"ия", 0}, {"иа", 1}, {"я", 1}, {"ья", 2}});
      case 'u':
        return Read(2, {{"иу", 0}, {"ю", 1}, {"ью", 2}});
      default:
        // Before v mostly a surname's soft sign: Prokofiev, Vasiliev.
        if (rest.size() > 2 && rest[2] == 'v') return Read(2, {{"ье", 0}, {"ие", 1}});
        return Read(2, {{"ие", 0}, {"ье", 1}});
    }
  }

  // One letter.
  switch (rest[0]) {
    case 'a':
      return Read(1, {{"а", 0}});
    case 'b':
      return Read(1, {{"б", 0}});
    case 'v':
      return Read(1, {{"в", 0}});
    case 'w':
      return Read(1, {{"в", 0}});
    case 'g':
      return Read(1, {{"г", 0}});
    case 'd':
      return Read(1, {{"д", 0}});
    case 'z':
      return Read(1, {{"з", 0}});
    case 'k':
      return Read(1, {{"к", 0}});
    case 'q':
      return Read(1, {{"к", 0}});
    case 'l':
      return Read(1, {{"л", 0}});
    case 'm':
      return Read(1, {{"м", 0}});
    case 'n':
      return Read(1, {{"н", 0}});
    case 'o':
      return Read(1, {{"о", 0}});
    case 'p':
      return Read(1, {{"п", 0}});
    case 'r':
      return Read(1, {{"р", 0}});
    case 's':
      return Read(1, {{"с", 0}});
    case 't':
      return Read(1, {{"т", 0}});
    case 'u':
      return Read(1, {{"у", 0}});
    case 'f':
      return Read(1, {{"ф", 0}});
    case 'h':
      return Read(1, {{"х", 0}});
    case 'x':
      // The scholarly system writes x for х, as do names that start with it.
      if (hints.x_is_kh || at_start) return Read(1, {{"х", 0}, {"кс", 1}});
      return Read(1, {{"кс", 0}, {"х", 1}});
    case 'j':
      return Read(1, {{"й", 0}});
    case '\'':
      // Before a vowel it may be the hard sign: pod'ezd.
      return next == '\0' ? Read(1, {{"ь", 0}}) : Read(1, {{"ь", 0}, {"ъ", 1}});
    case 'e':
      // э is written e too; at a word's start and after a vowel it is common.
      // ё is written e as well; a soft sign left out before it (Grigorev).
      if (after_consonant) {
        if (MayTakeSoftSign(before)) return Read(1, {{"е", 0}, {"э", 2}, {"ё", 3}, {"ье", 3}});
        return Read(1, {{"е", 0}, {"э", 2}, {"ё", 3}});
      }
      return Read(1, {{"е", 0}, {"э", 1}, {"ё", 3}});
    case 'c':
      // Written for ц far more often than for к, which has its own k.
      return Read(1, {{"ц", 0}, {"к", 1}});
    case 'i':
      // Russian never writes ы before и: staryi.
      if (before == static_cast<unsigned char>(Cy("ы")[0])) return Read(1, {{"й", 0}});
      // After a vowel, i closing a syllable is й; at the word's end either,
      // though Russian words seldom end in аи.
      if (IsCyrillicVowel(before) && before != static_cast<unsigned char>(Cy("и")[0])) {
        if (next == '\0' && before == static_cast<unsigned char>(Cy("а")[0])) {
          return Read(1, {{"й", 0}, {"и", 1}});
        }
        if (next == '\0') return Read(1, {{"и", 0}, {"й", 1}});
        if (IsLatinConsonant(next)) return Read(1, {{"й", 0}, {"и", 1}});
      }
      if (next == '\0' && IsCyrillicVowel(before)) {
        // -kii, -gii, -hii end adjectives and surnames (Vysotskii): кий.
        if (at >= 2 && std::strchr("kgh", word[at - 2]) != nullptr) {
          return Read(1, {{"й", 0}, {"и", 1}});
        }
        return Read(1, {{"и", 0}, {"й", 1}});
      }
      // Yuri, Dmitri: a name's -ий is often written -i.
      if (next == '\0' && after_consonant && word.size() <= kLongestShortName) {
        return Read(1, {{"и", 0}, {"ий", 2}});
      }
      // A soft sign left out before и: Ilich, Ilinichna.
      if (MayTakeSoftSign(before) && !at_start) return Read(1, {{"и", 0}, {"ьи", 3}});
      return Read(1, {{"и", 0}});
    case 'y':
      if (after_consonant) {
        if (TakesNoHardI(before)) {
          return next == '\0' ? Read(1, {{"ий", 0}, {"и", 1}}) : Read(1, {{"и", 0}, {"ы", 2}});
        }
        // English style: -y for -ый, -ий and -ой (Stary, Dmitry, Zoloty).
        return next == '\0' ? Read(1, {{"ы", 0}, {"ый", 1}, {"ой", 2}, {"ий", 3}})
                            : Read(1, {{"ы", 0}, {"й", 3}});
      }
      return Read(1, {{"й", 0}});
    default:
      return Unit{1, {{std::string(1, rest[0]), 0}}};
  }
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
// up, and bounds the work a word of any length may cost.
std::vector<Reading> CheapestReadings(const std::vector<Unit>& units) {
  std::vector<Reading> beam{{std::string(), 0}};
  std::vector<Reading> next;
  for (const Unit& unit : units) {
    next.clear();
    for (const Reading& reading : beam) {
      for (const Option& option : unit.options) {
        const int cost = reading.cost + option.cost;
        if (cost > kMostCost) continue;
        next.push_back({reading.cyrillic + option.cyrillic, cost});
      }
    }
    if (next.empty()) {  // every option too dear: the cheapest alone goes on
      for (const Reading& reading : beam) {
        next.push_back({reading.cyrillic + unit.options.front().cyrillic,
                        reading.cost + unit.options.front().cost});
      }
    }
    std::stable_sort(next.begin(), next.end(),
                     [](const Reading& a, const Reading& b) { return a.cost < b.cost; });
    if (next.size() > kMostReadings) next.resize(kMostReadings);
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
