/*
 * Builds pseudo-random track names by drawing from fixed tables of words, artists and extensions.
 * Candidate joins the drawn parts into one of several layouts, Next repeats it until the length
 * fits, and DistinctNames drops repeats. Every choice advances the generator's one random engine,
 * so adding a draw, or resizing or reordering a table, changes the names a seed gives and with
 * them the input of the benchmarks.
 */
#include "bench/name_generator.h"

#include <cctype>
#include <iterator>
#include <string_view>
#include <unordered_set>

namespace zuleko::bench {
namespace {

// Russian words as people type them in Latin letters, with the soft sign as
// an apostrophe and the usual combinations (zh, ch, sh, ja, ju, jo, tsch).
constexpr std::string_view kWords[] = {
    "vesna",      "zima",    "leto",       "osen'",    "noch'",     "den'",      "liubov'",
    "krov'",      "pesnja",  "doroga",     "domoj",    "zvezda",    "solntse",   "veter",
    "more",       "gorod",   "chernyj",    "belyj",    "kukushka",  "shchuka",   "zhizn'",
    "jolka",      "tschuka", "malen'kaja", "dusha",    "serdtse",   "kino",      "gruppa",
    "nebo",       "zemlja",  "voda",       "ogon'",    "dozhd'",    "sneg",      "utro",
    "vecher",     "pjesa",   "dlja",       "tebja",    "menja",     "bednost'",  "kajus'",
    "ostanus'",   "ja",      "ty",         "my",       "vse",       "chto",      "kak",
    "gde",        "eto",     "moja",       "tvoja",    "nasha",     "posledniy", "geroj",
    "pachka",     "sigaret", "zvezdoj",    "po",       "imeni",     "zarja",     "krasnaja",
    "volna",      "belaja",  "noch'ju",    "svoboda",  "rodina",    "pamjat'",   "schast'e",
    "mechta",     "kuzarka", "alenka",     "devochka", "mal'chik",  "vremja",    "son",
    "tishina",    "poezd",   "vokzal",     "ulitsa",   "dom",       "okno",      "svet",
    "temnota",    "zhdat'",  "ljubit'",    "zhit'",    "idti",      "letat'",    "plakat'",
    "smejat'sja", "kurit'",  "pet'",       "spat'",    "tantsevat'"};

// Some entries hold spaces, an apostrophe or a hyphen of their own ("Bi-2"), so the " - " between
// artist and title is not always the only hyphen in a name.
constexpr std::string_view kArtists[] = {"Kino",
                                         "DDT",
                                         "Akvarium",
                                         "Alisa",
                                         "Splin",
                                         "Mumij Troll'",
                                         "Chaif",
                                         "Nautilus Pompilius",
                                         "Zemfira",
                                         "Sektor Gaza",
                                         "Agata Kristi",
                                         "Leningrad",
                                         "Bi-2",
                                         "Nochnye Snajpery",
                                         "Piknik",
                                         "Korol' i Shut",
                                         "Aria",
                                         "Mashina Vremeni",
                                         "Zhanna Aguzarova",
                                         "Kukryniksy",
                                         "Lube",
                                         "Krematorij",
                                         "Tschaif",
                                         "Grazhdanskaja Oborona",
                                         "Jolka",
                                         "Tatu",
                                         "Ljapis Trubetskoj",
                                         "Vopli Vidopljasova",
                                         "Zveri",
                                         "Nogu Svelo",
                                         "Chizh i Ko",
                                         "Obe Dve"};

// A repeated entry is a weight: ".mp3" fills two of the four places and is drawn half the time.
constexpr std::string_view kExtensions[] = {".mp3", ".mp3", ".flac", ".ogg"};

// Holds for n up to 99: 7 gives "07" and 20 gives "20". From 100 on the first character would no
// longer be a digit.
std::string TwoDigits(std::size_t n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

}  // namespace

std::string NameGenerator::Words(std::size_t min_count, std::size_t max_count) {
  // The + 1 makes max_count inclusive: for Words(1, 4), Below(4) gives 0 to 3, hence 1 to 4 words.
  // max_count must not be less than min_count, as the subtraction is unsigned.
  const std::size_t count = min_count + Below(max_count - min_count + 1);
  std::string words;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) words += ' ';
    words += kWords[Below(std::size(kWords))];
  }
  // One title in three gets a capital, on its first word only: "belaja noch'" becomes "Belaja
  // noch'".
  if (Below(3) == 0) words[0] = static_cast<char>(std::toupper(words[0]));
  return words;
}

std::string NameGenerator::Artist() {
  std::string artist(kArtists[Below(std::size(kArtists))]);
  // One artist in eight is written wholly in capitals, as in "MUMIJ TROLL'".
  if (Below(8) == 0) {
    for (char& c : artist) c = static_cast<char>(std::toupper(c));
  }
  return artist;
}

std::string NameGenerator::Candidate() {
  // Gives 01 to 20. Drawn before the layout is chosen, so the layouts without a number use up this
  // draw too.
  const std::string track = TwoDigits(1 + Below(20));
  std::string name;
  // Values 3 and 4 both reach the default, so plain "artist - title" makes up two fifths of the
  // candidates and the other layouts one fifth each.
  switch (Below(5)) {
    case 0:
      name = track + " - " + Artist() + " - " + Words(1, 4);
      break;
    case 1:
      name = track + ". " + Words(1, 5);
      break;
    case 2: {
      name = Artist() + " - " + Words(1, 4);
      // The spaces around the hyphen change as well: "Kino - belaja noch'" becomes
      // "Kino_-_belaja_noch'".
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      break;
    }
    default:
      name = Artist() + " - " + Words(1, 4);
      break;
  }
  return name + std::string(kExtensions[Below(std::size(kExtensions))]);
}

std::string NameGenerator::Next() {
  for (;;) {
    std::string name = Candidate();
    // The length counts the extension: "Kino - ja.mp3" has 13 characters and is drawn anew.
    // Rejecting instead of cutting keeps words and extension whole.
    if (name.size() >= 20 && name.size() <= 60) return name;
  }
}

// With the same seed, a smaller count gives the first names of a larger one. The loop ends only
// once count different names have turned up, so count must stay within what the tables can form.
std::vector<std::string> DistinctNames(std::size_t count, std::uint32_t seed) {
  NameGenerator generator(seed);
  std::unordered_set<std::string> seen;
  std::vector<std::string> names;
  names.reserve(count);
  while (names.size() < count) {
    std::string name = generator.Next();
    // The set keeps its own copy, so the name can still be moved into the result, which holds the
    // order of first appearance.
    if (seen.insert(name).second) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace zuleko::bench
