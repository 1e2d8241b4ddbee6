// How a Latin word may be read as Russian: every Cyrillic spelling the usual
// ways of transliterating allow, each with a cost that grows with how far it
// strays from the most likely reading.
#ifndef ZULEKO_CONVERT_LATIN_READINGS_H_
#define ZULEKO_CONVERT_LATIN_READINGS_H_

#include <string>
#include <string_view>
#include <vector>

namespace zuleko::convert {

struct Reading {
  std::string cyrillic;  // small CP1251 letters
  int cost = 0;          // 0 for the most likely reading
};

// What the rest of a name tells about how its words were written.
struct ReadingHints {
  bool x_is_kh = false;  // the scholarly system (GOST 7.79 B): x for х
};

// `word` is a run of small Latin letters, apostrophes and grave accents (the
// signs, and ' after y and e for ы and э in the scholarly system). The
// readings come cheapest first; the first is the most likely by the rules
// alone, and there is always at least one. Ambiguous spellings give several
// (е or э, и or й, ы or й, ц or тс, a soft sign left out...), at most a few
// hundred (the cheapest) however long the word.
std::vector<Reading> ReadingsOf(std::string_view word, ReadingHints hints = {});

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_LATIN_READINGS_H_
