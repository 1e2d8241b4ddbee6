/*
 * Holds the table-driven conversion of file names to fixed answers. The worked examples feed one
 * name at a time through ConvertFileName, with or without the dictionary rows, and compare the
 * result in UTF-8. The tests after them take single concerns: an undefined byte, repeated matches,
 * POSIX paths, the search for one row's key and the table itself. FindKey addresses rows by index,
 * so its expectations hold only while the table keeps its order.
 */
#include "convert/name_converter.h"

#include <gtest/gtest.h>

#include "convert/transliteration_table.h"
#include "tests/support/test_support.h"

namespace zuleko::convert {
namespace {

using testing::Cp;
using testing::Utf8;

struct ConversionCase {
  const char* name;      // UTF-8
  const char* expected;  // UTF-8
  bool no_dic = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase. The suffix tells apart cases that share a name.
void PrintTo(const ConversionCase& c, std::ostream* os) {
  testing::PrintCaseText(c.name, os);
  *os << (c.no_dic ? " /nodic" : "");
}

class WindowsConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(WindowsConversion, GivesTheCyrillicName) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(Utf8(ConvertFileName(Cp(c.name), c.no_dic, text::PathSyntax::Windows())), c.expected);
}

// A dictionary row matches inside a longer word too: in nochka, noch is replaced by ночь, which
// gives ночька. In krov' the row already supplies ь and the apostrophe adds another, so кровьь has
// to collapse to кровь. Three soft signs make one pair and one left over, hence деньь.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, WindowsConversion,
    ::testing::Values(
        ConversionCase{"Noch' i den'.mp3", "ночь и день.mp3"},
        ConversionCase{"Noch' i den'.mp3", "Ночь и день.mp3", true},
        ConversionCase{"vesna-zima.mp3", "весна-зима.mp3"},
        // Folders and extensions are never converted.
        ConversionCase{"C:\\Music\\vesna.mp3", "C:\\Music\\весна.mp3"},
        ConversionCase{"C:\\Music\\vesna", "C:\\Music\\весна"},
        ConversionCase{"C:vesna.mp3", "C:весна.mp3"},
        ConversionCase{"C:/Music/vesna.mp3", "C:/Мусиц/весна.mp3"},
        ConversionCase{"pesnja.MP3", "песня.MP3"}, ConversionCase{"zima.leto.mp3", "зима.лето.mp3"},
        ConversionCase{"vesna.", "весна."}, ConversionCase{".noch", ".noch"},
        ConversionCase{"C:\\Music\\", "C:\\Music\\"},
        // Dictionary rows ignore case, insert small letters, supply the soft sign.
        ConversionCase{"NOCH.mp3", "ночь.mp3"}, ConversionCase{"NOCH.mp3", "НОЧ.mp3", true},
        ConversionCase{"krov", "кровь"}, ConversionCase{"krov'.mp3", "кровь.mp3"},
        ConversionCase{"liubov'", "любовь"}, ConversionCase{"liubov'", "лиубовь", true},
        ConversionCase{"malen'kaja", "малёнькая"}, ConversionCase{"malen'kaja", "маленькая", true},
        ConversionCase{"nochka", "ночька"}, ConversionCase{"nochka", "ночка", true},
        // Word endings are letter rows: with and without /nodic, small letters only.
        ConversionCase{"bednost'", "бедность"}, ConversionCase{"bednost'", "бедность", true},
        ConversionCase{"kajus'", "каюсь"}, ConversionCase{"ostanus'", "останусь"},
        ConversionCase{"BEDNOST'", "БЕДНОСТь"},
        // Combinations only all in capitals or all in small letters.
        ConversionCase{"ZHIZN'", "ЖИЗНь"}, ConversionCase{"zhizn'", "жизнь"},
        ConversionCase{"Zhizn'", "Зхизнь"}, ConversionCase{"YAblochko", "Яблочко"},
        ConversionCase{"Yablochko", "Йаблочко"}, ConversionCase{"jolka", "ёлка"},
        ConversionCase{"Jolka", "Жолка"}, ConversionCase{"tschuka", "щука"},
        ConversionCase{"TSCHUKA", "ЩУКА"}, ConversionCase{"shchuka", "шчука"},
        ConversionCase{"ya_i_ty", "я и тй"}, ConversionCase{"doroga domoj.mp3", "дорога домож.mp3"},
        ConversionCase{"qwerty", "qwертй"}, ConversionCase{"HXhx", "ХХхх"},
        // Only the plain apostrophe is a soft sign.
        ConversionCase{"den’", "ден’"}, ConversionCase{"krov’", "кровь’"},
        ConversionCase{"Весна.mp3", "Весна.mp3"},
        // Soft-sign collapse: pairs, never overlapping, any letter case.
        ConversionCase{"den''", "день"}, ConversionCase{"den'''", "деньь"},
        ConversionCase{"den''''", "деньь"}, ConversionCase{"ЬЬ", "ь"}, ConversionCase{"ьЬ", "ь"},
        ConversionCase{"Ьь", "ь"},
        // Words whose replacement is themselves keep their letters.
        ConversionCase{"ЧАСТЬ 1.mp3", "ЧАСТЬ 1.mp3"},
        ConversionCase{"часть chest'.mp3", "часть честь.mp3"},
        ConversionCase{"ЧЕСТЬ.mp3", "ЧЕСТЬ.mp3", true}));

// Windows-1251 gives 0x98 no character, so the result is compared as raw bytes. The literal is
// split because a hex escape would take in the b as another digit.
TEST(ConvertFileName, PassesTheUndefinedByteThrough) {
  EXPECT_EQ(ConvertFileName("a\x98"
                            "b.mp3",
                            false, text::PathSyntax::Windows()),
            Cp("а") + "\x98" + Cp("б") + ".mp3");
}

// Each noch' turns into ночьь and then ночь, so both the replacing and the collapse have to run on
// to the end of the name.
TEST(ConvertFileName, ConvertsEveryOccurrenceOfARowInALongName) {
  std::string name;
  for (int i = 0; i < 40; ++i) name += "noch'";
  std::string expected;
  for (int i = 0; i < 40; ++i) expected += Cp("ночь");
  EXPECT_EQ(ConvertFileName(name + ".mp3", false, text::PathSyntax::Windows()), expected + ".mp3");
}

TEST(ConvertFileName, OnPosixOnlyTheSlashEndsTheFolder) {
  const text::PathSyntax posix = text::PathSyntax::Posix();
  EXPECT_EQ(Utf8(ConvertFileName("/home/anna/Music/vesna.mp3", false, posix)),
            "/home/anna/Music/весна.mp3");
  // There are no drive letters here, so C belongs to the name and becomes Ц; under Windows syntax
  // the same name keeps its C:.
  EXPECT_EQ(Utf8(ConvertFileName("C:vesna.mp3", false, posix)), "Ц:весна.mp3");
}

TEST(FindKey, DictionaryRowsIgnoreCaseAndLetterRowsDoNot) {
  // The result is a position counted from 1, so N at index 2 gives 3 and 0 is free to mean not
  // found.
  EXPECT_EQ(FindKey(0, "a NoCh"), 3u);
  EXPECT_EQ(FindKey(4, Cp("x ЧАСТЬ")), 3u);
  EXPECT_EQ(FindKey(16, "ch CH"), 4u);
  EXPECT_EQ(FindKey(18, "CH"), 0u);
  EXPECT_EQ(FindKey(50, ""), 0u);
}

TEST(TransliterationTable, HasItsSeventySixRowsInOrder) {
  const auto& table = TransliterationTable();
  EXPECT_EQ(table[0].key, "noch");
  EXPECT_EQ(table[6].replacement, Cp("алён"));
  EXPECT_EQ(table[10].key, "TSCH");
  EXPECT_EQ(table[26].key, "A");
  EXPECT_EQ(table[49].replacement, Cp("Ц"));
  EXPECT_EQ(table[50].key, "a");
  // 0xFC is the small ь in Windows-1251, which is why BEDNOST' ends in a small one: БЕДНОСТь.
  EXPECT_EQ(table[74].replacement, "\xFC");
  EXPECT_EQ(table[75].replacement, " ");
  // An empty key would give nothing to search for, and an empty replacement would delete letters
  // from a name.
  for (const TableRow& row : table) {
    EXPECT_GE(row.key.size(), 1u);
    EXPECT_LE(row.key.size(), 6u);
    EXPECT_GE(row.replacement.size(), 1u);
  }
}

}  // namespace
}  // namespace zuleko::convert
