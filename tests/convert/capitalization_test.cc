/*
 * Checks the capitalising of file names, one at a time through CapitalizeFileName and a whole
 * renaming list at once through CapitalizeNewNames. The UTF-8 literals go through Cp into the code
 * page text these functions take, and the results come back through Utf8 to be compared. The path
 * syntax passed in settles where the folders end and the file name begins.
 */
#include "convert/capitalization.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zuleko::convert {
namespace {

using testing::Cp;
using testing::Utf8;

struct CapitalCase {
  const char* name;      // UTF-8
  const char* expected;  // UTF-8
};

void PrintTo(const CapitalCase& c, std::ostream* os) { testing::PrintCaseText(c.name, os); }

class Capitalization : public ::testing::TestWithParam<CapitalCase> {};

TEST_P(Capitalization, CapitalisesTheFirstWordOfEachHalf) {
  EXPECT_EQ(Utf8(CapitalizeFileName(Cp(GetParam().name), text::PathSyntax::Windows())),
            GetParam().expected);
}

// The name splits at its first "-" or ".", and in each half the first letter goes up, with digits,
// spaces and dots before it passed over. So "песня 1.2.mp3" splits after the 1, and the second
// half skips "2." to reach the m: "Песня 1.2.Mp3". A leading "[" leaves the first half as it was,
// and the long dash does not split.
INSTANTIATE_TEST_SUITE_P(
    Cases, Capitalization,
    ::testing::Values(CapitalCase{"весна-зима.mp3", "Весна-Зима.mp3"},
                      CapitalCase{"моя песня - зима.mp3", "Моя песня - Зима.mp3"},
                      CapitalCase{"песня.mp3", "Песня.Mp3"}, CapitalCase{"а.б-ц.mp3", "А.Б-ц.mp3"},
                      CapitalCase{"песня 1.2.mp3", "Песня 1.2.Mp3"},
                      CapitalCase{"01 дорога.mp3", "01 Дорога.Mp3"},
                      CapitalCase{"01 - дорога.mp3", "01 - Дорога.mp3"},
                      CapitalCase{"-песня.mp3", "-Песня.mp3"}, CapitalCase{".песня", ".Песня"},
                      CapitalCase{"[2007] песня.mp3", "[2007] песня.Mp3"},
                      CapitalCase{"песня – зима.mp3", "Песня – зима.Mp3"},
                      CapitalCase{"ёлка.mp3", "Ёлка.Mp3"},
                      CapitalCase{"Песня - Зима.mp3", "Песня - Зима.mp3"},
                      CapitalCase{"c:\\музыка\\весна.mp3", "c:\\музыка\\Весна.Mp3"},
                      CapitalCase{"c:\\music\\vesna-zima.mp3", "c:\\music\\Vesna-Zima.mp3"},
                      CapitalCase{"Старые имена.txt", "Старые имена.Txt"},
                      CapitalCase{"c:\\music\\", "c:\\music\\"}, CapitalCase{"", ""}));

TEST(CapitalizeNewNames, RewritesOnlyTheNewPartOfEveryLine) {
  list::RenamingList list;
  list.AddLine(Cp("c:\\музыка\\весна.mp3=c:\\музыка\\весна.mp3"));
  list.AddLine(Cp("a.mp3=а-б.mp3"));
  // The new part ends in a separator, so it holds no file name and must come back unchanged.
  list.AddLine(Cp("x=c:\\y\\"));
  list.AddLine(Cp("абв"));  // no "=": the old part is empty, the new part "бв"
  CapitalizeNewNames(list, text::PathSyntax::Windows());
  EXPECT_EQ(Utf8(list.LineAt(0)), "c:\\музыка\\весна.mp3=c:\\музыка\\Весна.Mp3");
  EXPECT_EQ(Utf8(list.LineAt(1)), "a.mp3=А-Б.mp3");
  EXPECT_EQ(Utf8(list.LineAt(2)), "x=c:\\y\\");
  EXPECT_EQ(Utf8(list.LineAt(3)), "=Бв");
}

TEST(CapitalizeFileName, OnPosixTheFoldersAreNotTouched) {
  EXPECT_EQ(Utf8(CapitalizeFileName(Cp("/музыка/весна.mp3"), text::PathSyntax::Posix())),
            "/музыка/Весна.Mp3");
}

}  // namespace
}  // namespace zuleko::convert
