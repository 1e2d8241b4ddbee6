/*
 * Checks the converter that reads a name word by word, letting word lists settle what the Latin
 * letters leave open. The tables of cases go through Convert, which builds a new converter over
 * the shared SmallLexicon. Later tests build their own converters, some with the user's words or
 * English ones added, and put several names through one of them. Word lists are handed over by
 * pointer and declared before the converter, so they outlive it.
 */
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

// Built on first use and kept to the end of the program, so pointers to it stay valid. kSmallDic
// and kSmallAff have to parse, as the result is dereferenced at once.
const Lexicon& SmallLexicon() {
  static const Lexicon lexicon = *Lexicon::FromHunspell(testing::kSmallDic, testing::kSmallAff);
  return lexicon;
}

std::string Convert(const char* name, const Lexicon* lexicon,
                    const text::PathSyntax& syntax = text::PathSyntax::Windows()) {
  // A new converter for each call, so no case depends on the names another case converted.
  SmartConverter converter(lexicon);
  return Utf8(converter.ConvertFileName(Cp(name), syntax));
}

class SmartConversion : public ::testing::TestWithParam<NameCase> {};

TEST_P(SmartConversion, GivesTheNameAPersonMeant) {
  EXPECT_EQ(Convert(GetParam().name, &SmallLexicon()), GetParam().expected);
}

// Case is settled for the whole word: Zh with a small h is still one Ж, and the soft sign of NOCH'
// comes out as a capital Ь. McCartney stays, while Vesna beside it is converted.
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

// Underscores come back as they were, where the table-driven ConvertFileName turns them into
// blanks. In 'Noch'' the apostrophe right after the letters is the soft sign, and the last one
// closes the quotation.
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

INSTANTIATE_TEST_SUITE_P(
    LatinThatIsNoTransliterationStays, SmartConversion,
    ::testing::Values(
        NameCase{"Brat 2 (2000) 720p WEBRip", "Брат 2 (2000) 720p WEBRip"},
        NameCase{"sbornik CD1 - S01E03 v2 x264", "сборник CD1 - S01E03 v2 x264"},
        NameCase{"T-34 HD", "T-34 HD"}, NameCase{"Bi-2", "Би-2"},
        NameCase{"Kino (feat. Zemfira) [remix].mp3", "Кино (feat. Земфира) [remix].mp3"},
        NameCase{"KINO - LIVE EDITION", "КИНО - LIVE EDITION"},
        NameCase{"XIX vek, Nikolay II", "XIX век, Николай II"},
        NameCase{"Tom I - Nachalo", "Том I - Начало"},
        NameCase{"Petr I i Ekaterina", "Петр I и Екатерина"},
        NameCase{"PETR I I EKATERINA", "ПЕТР I И ЕКАТЕРИНА"},
        NameCase{"petr I i ekaterina", "петр I и екатерина"},
        // The conjunction in a name written in Title Case.
        NameCase{"Zima I Leto", "Зима И Лето"}, NameCase{"ZIMA I LETO", "ЗИМА И ЛЕТО"},
        // Not written by the rules: no number.
        NameCase{"IIII", "ИИИИ"}, NameCase{"VIVA", "ВИВА"},
        // A known extension before the last one.
        NameCase{"arkhiv.tar.gz", "архив.tar.gz"}, NameCase{"spravka.PDF.bak", "справка.PDF.bak"},
        NameCase{"vesna.leto.mp3", "весна.лето.mp3"}));

INSTANTIATE_TEST_SUITE_P(EveryCommonSystem, SmartConversion,
                         ::testing::Values(
                             // The scholarly system (GOST 7.79 B).
                             NameCase{"Gercen - ulicza, ob``ekt", "Герцен - улица, объект"},
                             NameCase{"Vy'xod, e`xo, shhuka, Perm`", "Выход, эхо, щука, Пермь"},
                             // Passport spellings.
                             NameCase{"Podieezd, Iulia", "Подъезд, Юлия"},
                             // English style and careless writing.
                             NameCase{"Yelena, Vatson", "Елена, Ватсон"},
                             NameCase{"Vysockiy", "Высоцкий"},
                             // Initials are letters alone.
                             NameCase{"Chekhov A.P., Tolstoy L.N.", "Чехов А.П., Толстой Л.Н."},
                             NameCase{"Lermontov M.Yu.", "Лермонтов М.Ю."},
                             NameCase{"Turgenev I.S.", "Тургенев И.С."},
                             // The typographic apostrophe is a soft sign too.
                             NameCase{"Pechal’", "Печаль"}));

// Pust can be read as пуст or, with an unwritten soft sign, as пусть, so being a possible word is
// not enough and the readings have to be ranked.
INSTANTIATE_TEST_SUITE_P(TheLikelierWordWins, SmartConversion,
                         ::testing::Values(
                             // A listed word beats a form a suffix rule makes (пуст, был).
                             NameCase{"Pust", "Пусть"}, NameCase{"byl", "быль"},
                             // A common word beats a rarer one.
                             NameCase{"Mat", "Мать"},
                             // Surnames and patronymics of listed names.
                             NameCase{"Grigorev Grigorevich", "Григорьев Григорьевич"},
                             NameCase{"Solovev", "Соловьев"}));

// An apostrophe may stand for ь, as in KON', or for ъ, as in Pod'ezd. The opening E becomes Э in
// Eto because the lexicon backs that reading; Etazh has no such support and keeps Е.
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
  // Reading ts as ц and the ending iy as ий needs no lexicon, unlike the Э of Это and the
  // unwritten soft sign of конь.
  EXPECT_EQ(Convert("Vysotskiy - Koni", nullptr), "Высоцкий - Кони");
}

TEST(SmartConverter, TheUsersOwnWordsWinOverEveryOtherReading) {
  WordList own;
  // The # line adds no word and the slash after конь is cut off. Capitals in the result come from
  // the Latin name.
  own.AddWords("# my bands\nЭлизиум\nконь/\n");
  SmartConverter converter(SmartWordLists{&SmallLexicon(), nullptr, &own});
  const text::PathSyntax syntax = text::PathSyntax::Posix();
  EXPECT_EQ(Utf8(converter.ConvertFileName(Cp("Elizium - Kon.mp3"), syntax)), "Элизиум - Конь.mp3");
  SmartConverter without(&SmallLexicon());
  EXPECT_EQ(Utf8(without.ConvertFileName(Cp("Elizium.mp3"), syntax)), "Елизиум.mp3");
}

TEST(SmartConverter, EnglishWordsStayWhereNoRussianReadingIsAWord) {
  WordList english;
  // The entry brat is also a Russian word, and konya is absent. kSmallOnly drops Boris, which
  // would otherwise stand beside Street as Love does beside Story.
  english.AddWords("love\nstory\nsweet\nstreet\nedition\nnautilus\nbrat\nBoris\n",
                   WordList::Entries::kSmallOnly);
  SmartConverter converter(SmartWordLists{&SmallLexicon(), &english, nullptr});
  const text::PathSyntax syntax = text::PathSyntax::Posix();
  const auto convert = [&](const char* name) {
    return Utf8(converter.ConvertFileName(Cp(name), syntax));
  };
  EXPECT_EQ(convert("Love Story - Zvezda"), "Love Story - Звезда") << "beside each other";
  EXPECT_EQ(convert("Kino - Zolotaya Edition"), "Кино - Золотая Edition") << "un-Russian letters";
  // Being an English entry does not keep a word by itself: Pompilius beside it is none, so both
  // are converted.
  EXPECT_EQ(convert("Nautilus Pompilius"), "Наутилус Помпилиус") << "among Russian words";
  EXPECT_EQ(convert("Sweet Konya"), "Sweet Коня") << "konya is no English word";
  EXPECT_EQ(convert("Boris Street"), "Борис Street") << "the list's names are left out";
  EXPECT_EQ(convert("Brat"), "Брат") << "a Russian reading is a word";
}

// One converter takes all three names, so a reading may be carried over from one to the next, but
// letter case may not: ETO, Eto and eto follow their own Latin.
TEST(SmartConverter, ReadsARepeatedWordTheSameWay) {
  SmartConverter converter(&SmallLexicon());
  const text::PathSyntax syntax = text::PathSyntax::Posix();
  EXPECT_EQ(Utf8(converter.ConvertFileName(Cp("eto.mp3"), syntax)), "это.mp3");
  EXPECT_EQ(Utf8(converter.ConvertFileName(Cp("ETO - Eto - eto"), syntax)), "ЭТО - Это - это");
  EXPECT_EQ(Utf8(converter.ConvertFileName(Cp("music/eto/eto.mp3"), syntax)), "music/eto/это.mp3");
}

}  // namespace
}  // namespace zuleko::convert
