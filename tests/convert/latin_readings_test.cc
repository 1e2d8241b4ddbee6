/*
 * Checks how a Latin spelling is turned back into Cyrillic. ReadingsOf gives a list of candidate
 * spellings with costs, cheapest first. The parameterised suites look only at the front of that
 * list, the most likely spelling, while HasReading accepts a spelling at any place in it. A word
 * may therefore have an unusual first reading and still offer the right one further down.
 */
#include "convert/latin_readings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/test_support.h"

namespace zuleko::convert {
namespace {

using testing::Cp;
using testing::Utf8;

struct WordCase {
  const char* latin;
  const char* most_likely;  // UTF-8
};

// GoogleTest finds this by the argument's type and shows the Latin word when a case fails; without
// it the struct would be printed as raw bytes.
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.latin; }

// The leading :: is needed: inside zuleko, plain testing means the project's own support
// namespace, not GoogleTest's.
class MostLikelyReading : public ::testing::TestWithParam<WordCase> {};

TEST_P(MostLikelyReading, FollowsTheRules) {
  // front() needs at least one reading, so ReadingsOf must not return an empty list for these
  // words.
  EXPECT_EQ(Utf8(ReadingsOf(GetParam().latin).front().cyrillic), GetParam().most_likely);
}

// Groups of Latin letters that stand for one Cyrillic letter win over their parts: "shchuka"
// starts with щ, not шч. The h that is left alone in "sahara" is х, and the x in "maxim" gives two
// letters, кс.
INSTANTIATE_TEST_SUITE_P(Combinations, MostLikelyReading,
                         ::testing::Values(WordCase{"zhanna", "жанна"}, WordCase{"khochu", "хочу"},
                                           WordCase{"sahara", "сахара"}, WordCase{"chizh", "чиж"},
                                           WordCase{"shut", "шут"}, WordCase{"shchuka", "щука"},
                                           WordCase{"schuka", "щука"}, WordCase{"shhuka", "щука"},
                                           WordCase{"tsoy", "цой"}, WordCase{"otec", "отец"},
                                           WordCase{"maxim", "максим"}, WordCase{"wolga", "волга"},
                                           WordCase{"tchaikovsky", "чайковский"}));

// A y, j or i joins the vowel after it, as in "yula" and "iasnyi". In "belye" it does not: the y
// is ы and the e stays a letter of its own, giving "белые".
INSTANTIATE_TEST_SUITE_P(SoftenedVowels, MostLikelyReading,
                         ::testing::Values(WordCase{"yablochko", "яблочко"},
                                           WordCase{"jablochko", "яблочко"},
                                           WordCase{"moya", "моя"}, WordCase{"moja", "моя"},
                                           WordCase{"lyubov'", "любовь"}, WordCase{"yula", "юла"},
                                           WordCase{"juriy", "юрий"}, WordCase{"yolka", "ёлка"},
                                           WordCase{"jolka", "ёлка"}, WordCase{"idyot", "идёт"},
                                           WordCase{"iasnyi", "ясный"}, WordCase{"belye", "белые"},
                                           WordCase{"rossiya", "россия"}));

// The same letter changes with its neighbours: y is ы between consonants ("vysota") but й after a
// vowel ("moy"), and a final -sky grows to -ский. A final ii is ий in "vysotskii" yet stays ии in
// "istorii". "mikhail" pins "михайл", because ai is read as ай first even where a name is spelt
// otherwise.
INSTANTIATE_TEST_SUITE_P(
    HardIAndShortI, MostLikelyReading,
    ::testing::Values(WordCase{"vysota", "высота"}, WordCase{"rozy", "розы"},
                      WordCase{"knigi", "книги"}, WordCase{"moy", "мой"},
                      WordCase{"zakroj", "закрой"}, WordCase{"staryy", "старый"},
                      WordCase{"staryi", "старый"}, WordCase{"staryj", "старый"},
                      WordCase{"vysotskiy", "высоцкий"}, WordCase{"vysotsky", "высоцкий"},
                      WordCase{"vysotskii", "высоцкий"}, WordCase{"istorii", "истории"},
                      WordCase{"utekai", "утекай"}, WordCase{"chaif", "чайф"},
                      WordCase{"poezd", "поезд"}, WordCase{"mikhail", "михайл"}));

// The first reading adds no soft sign at the end of a word that lacks one, so "dvenadtsat" gives
// "двенадцат"; the full "двенадцать" is looked for further down the list below. Before a vowel it
// can appear unwritten, as in "prokofiev".
INSTANTIATE_TEST_SUITE_P(SoftSign, MostLikelyReading,
                         ::testing::Values(WordCase{"den'", "день"}, WordCase{"korol'", "король"},
                                           WordCase{"nravitsya", "нравится"},
                                           WordCase{"prokofiev", "прокофьев"},
                                           WordCase{"dvenadtsat", "двенадцат"}));

// What the lexicon chooses among: every reading a person may have meant.
bool HasReading(const char* latin, const char* utf8) {
  // Kept in a local so that begin and end come from the same vector; two calls would give
  // iterators into different ones.
  const std::vector<Reading> readings = ReadingsOf(latin);
  return std::any_of(readings.begin(), readings.end(),
                     [&](const Reading& reading) { return reading.cyrillic == Cp(utf8); });
}

TEST(ReadingsOf, OffersTheSpellingsTheLatinLeavesOpen) {
  EXPECT_TRUE(HasReading("eto", "это")) << "е or э";
  EXPECT_TRUE(HasReading("aelita", "аэлита"));
  EXPECT_TRUE(HasReading("voiny", "воины")) << "и or й";
  EXPECT_TRUE(HasReading("geroi", "герой"));
  EXPECT_TRUE(HasReading("detstvo", "детство")) << "ц or тс";
  EXPECT_TRUE(HasReading("dvenadtsat", "двенадцать")) << "a soft sign left out at the end";
  EXPECT_TRUE(HasReading("pismo", "письмо")) << "a soft sign left out before a consonant";
  EXPECT_TRUE(HasReading("sobachye", "собачье")) << "y for a soft sign";
  EXPECT_TRUE(HasReading("brilliantovaya", "бриллиантовая"));
  // The apostrophe is open between ъ and ь: here it has to offer ъ, while "den'" above reads it as
  // ь.
  EXPECT_TRUE(HasReading("pod'ezd", "подъезд"));
  EXPECT_TRUE(HasReading("xochu", "хочу"));
  EXPECT_TRUE(HasReading("nicolai", "николай"));
  EXPECT_TRUE(HasReading("yuri", "юрий"));
  EXPECT_TRUE(HasReading("otzvuk", "отзвук")) << "тз";
  EXPECT_TRUE(HasReading("shi", "щи")) << "sh for щ";
  EXPECT_TRUE(HasReading("stariy", "старый")) << "-iy for -ый";
  EXPECT_TRUE(HasReading("zoloty", "золотой")) << "-y for -ой";
  EXPECT_TRUE(HasReading("dmitry", "дмитрий")) << "-y for -ий";
  EXPECT_TRUE(HasReading("gennadii", "геннадий")) << "-ii for -ий";
  EXPECT_TRUE(HasReading("obieiavlenie", "объявление")) << "ie for ъ";
  EXPECT_TRUE(HasReading("obyavleniye", "объявление")) << "y for ъ";
  EXPECT_TRUE(HasReading("tatiana", "татьяна")) << "ia after a consonant";
  EXPECT_TRUE(HasReading("solovev", "соловьев")) << "a soft sign left out before е";
  EXPECT_TRUE(HasReading("ilinichna", "ильинична")) << "a soft sign left out before и";
  EXPECT_TRUE(HasReading("lda", "льда")) << "a soft sign left out at the start";
}

// Marks after a letter can belong to it: y' is ы and e` is э, so neither leaves a soft sign
// behind. A single ` after a consonant, as in "perm`", is ь, and a double one is ъ.
INSTANTIATE_TEST_SUITE_P(TheScholarlySystem, MostLikelyReading,
                         ::testing::Values(WordCase{"ulicza", "улица"},
                                           WordCase{"gercen", "герцен"},
                                           WordCase{"ob``ekt", "объект"},
                                           WordCase{"vy'xod", "выход"}, WordCase{"e`xo", "эхо"},
                                           WordCase{"shhuka", "щука"}, WordCase{"perm`", "пермь"},
                                           WordCase{"xleb", "хлеб"}));

// Here ts stays two letters in "vatson", although the same pair opens "tsoy" as ц.
INSTANTIATE_TEST_SUITE_P(EnglishStyle, MostLikelyReading,
                         ::testing::Values(WordCase{"grigoryev", "григорьев"},
                                           WordCase{"vasilyevich", "васильевич"},
                                           WordCase{"vatson", "ватсон"},
                                           WordCase{"trockiy", "троцкий"}));

TEST(ReadingsOf, ComesCheapestFirstAndStaysBoundedForLongWords) {
  const std::vector<Reading> readings = ReadingsOf("vosmiklassnitsa");
  EXPECT_TRUE(std::is_sorted(readings.begin(), readings.end(),
                             [](const Reading& a, const Reading& b) { return a.cost < b.cost; }));
  // The best reading of this word must cost exactly 0, not merely less than the others.
  EXPECT_EQ(readings.front().cost, 0);
  // If each e could be е or э, 200 of them would give 2^200 spellings, so the list has to be cut
  // while it is being built. The cut must still leave some reading, and the tail adds more letter
  // groups with several meanings.
  const std::vector<Reading> longest = ReadingsOf(std::string(200, 'e') + "tsiiaiuie'");
  EXPECT_FALSE(longest.empty());
  EXPECT_LE(longest.size(), 256u);
}

}  // namespace
}  // namespace zuleko::convert
