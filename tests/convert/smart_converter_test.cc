#include "convert/smart_converter.h"

#include <gtest/gtest.h>

#include "tests/support/small_lexicon.h"
#include "tests/support/test_support.h"

namespace zuleko::convert {
namespace {

using testing::Cp;
using testing::Utf8;

struct NameCase {
  const char* name;      // UTF-8
  const char* expected;  // UTF-8
};

void PrintTo(const NameCase& c, std::ostream* os) { testing::PrintCaseText(c.name, os); }

const Lexicon& SmallLexicon() {
  static const Lexicon lexicon = *Lexicon::FromHunspell(testing::kSmallDic, testing::kSmallAff);
  return lexicon;
}

std::string Convert(const char* name, const Lexicon* lexicon,
                    const text::PathSyntax& syntax = text::PathSyntax::Windows()) {
  SmartConverter converter(lexicon);
  return Utf8(converter.ConvertFileName(Cp(name), syntax));
}

class SmartConversion : public ::testing::TestWithParam<NameCase> {};

TEST_P(SmartConversion, GivesTheNameAPersonMeant) {
  EXPECT_EQ(Convert(GetParam().name, &SmallLexicon()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    LetterCaseFollowsTheLatinWordByWord, SmartConversion,
    ::testing::Values(NameCase{"Zhanna", "Жанна"}, NameCase{"ZHANNA", "ЖАННА"},
                      NameCase{"zhanna", "жанна"}, NameCase{"NOCH'", "НОЧЬ"},
                      NameCase{"Ya Svoboden", "Я Свободен"}, NameCase{"YA SVOBODEN", "Я СВОБОДЕН"},
                      NameCase{"Korol' i Shut", "Король и Шут"},
                      NameCase{"Shchuka SHCHUKA shchuka", "Щука ЩУКА щука"},
                      // Mixed case is no transliteration; nor is a Roman number.
                      NameCase{"Brat II (DVDRip)", "Брат II (DVDRip)"},
                      NameCase{"McCartney - Vesna", "McCartney - Весна"}));

INSTANTIATE_TEST_SUITE_P(OnlyTheWordsChange, SmartConversion,
                         ::testing::Values(NameCase{"01_-_kino_(1988).MP3", "01_-_кино_(1988).MP3"},
                                           NameCase{"vesna.leto.Mp3", "весна.лето.Mp3"},
                                           NameCase{"C:\\Music\\Kino\\gruppa krovi.mp3",
                                                    "C:\\Music\\Kino\\группа крови.mp3"},
                                           NameCase{"C:Kino.avi", "C:Кино.avi"},
                                           NameCase{".hidden", ".hidden"},
                                           NameCase{"Kino - Весна.mp3", "Кино - Весна.mp3"},
                                           NameCase{"Bi-2 - Val's-boston!", "Би-2 - Вальс-бостон!"},
                                           NameCase{"'Kino'", "'Кино'"},
                                           NameCase{"'Noch''", "'Ночь'"}, NameCase{"", ""}));

INSTANTIATE_TEST_SUITE_P(TheLexiconDecidesWhatTheLatinLeavesOpen, SmartConversion,
                         ::testing::Values(NameCase{"Eto.mp3", "Это.mp3"},
                                           NameCase{"kon.mp3", "конь.mp3"},
                                           NameCase{"KON'", "КОНЬ"}, NameCase{"Pod'ezd", "Подъезд"},
                                           NameCase{"ZVEZDY", "ЗВЕЗДЫ"}, NameCase{"ruki", "руки"},
                                           // Unknown words: the rules alone.
                                           NameCase{"Zemfira", "Земфира"},
                                           NameCase{"Etazh", "Етаж"}));

TEST(SmartConverter, WithoutALexiconTheRulesAloneDecide) {
  EXPECT_EQ(Convert("Eto - kon.mp3", nullptr), "Ето - кон.mp3");
  EXPECT_EQ(Convert("Vysotskiy - Koni", nullptr), "Высоцкий - Кони");
}

TEST(SmartConverter, ReadsARepeatedWordTheSameWay) {
  SmartConverter converter(&SmallLexicon());
  const text::PathSyntax syntax = text::PathSyntax::Posix();
  EXPECT_EQ(Utf8(converter.ConvertFileName(Cp("eto.mp3"), syntax)), "это.mp3");
  EXPECT_EQ(Utf8(converter.ConvertFileName(Cp("ETO - Eto - eto"), syntax)), "ЭТО - Это - это");
  EXPECT_EQ(Utf8(converter.ConvertFileName(Cp("music/eto/eto.mp3"), syntax)), "music/eto/это.mp3");
}

}  // namespace
}  // namespace zuleko::convert
