// The converter against its rules carried out literally: after every
// replacement the row's key is searched again from the first character, and
// every row is applied on its own, in row order. The converter may take
// short cuts; its results must be these, byte for byte.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "convert/name_converter.h"
#include "convert/transliteration_table.h"
#include "tests/support/test_support.h"
#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

std::string CollapseSoftSignsLiterally(const std::string& text) {
  const std::string upper = text::UpperCase(text);
  const std::string pair = testing::Cp("ЬЬ");
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (upper.compare(i, 2, pair) == 0) {
      out += testing::Cp("ь");
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string ConvertLiterally(std::string_view path, bool no_dic, const text::PathSyntax& syntax) {
  const std::string_view prefix = syntax.PathPrefix(path);
  const std::string_view file_name = path.substr(prefix.size());
  const std::string_view extension = text::PathSyntax::Extension(file_name);
  std::string working(file_name.substr(0, file_name.size() - extension.size()));
  for (int row = no_dic ? kFirstLetterRow : 0; row < kRowCount; ++row) {
    const TableRow& entry = TransliterationTable()[row];
    if (entry.key == entry.replacement) continue;  // would match forever
    for (std::size_t p = FindKey(row, working); p > 0; p = FindKey(row, working)) {
      working =
          working.substr(0, p - 1) + entry.replacement + working.substr(p - 1 + entry.key.size());
    }
  }
  return std::string(prefix) + CollapseSoftSignsLiterally(working) + std::string(extension);
}

// Texts built from the bytes the table reacts to, in both letter cases, with
// the soft signs, the two Cyrillic dictionary words, dots, delimiters and the
// byte the code page leaves undefined; keys, the first bytes of keys that do
// not follow through, and keys that overlap one another (ya-alen-noch-ch,
// ja-ajus, dnost-tsch-ch), in any letter case now and then, and now and then
// any byte at all.
std::string RandomText(std::mt19937& random, std::size_t most_pieces) {
  static const std::string pieces[] = {"a",
                                       "A",
                                       "c",
                                       "C",
                                       "h",
                                       "H",
                                       "s",
                                       "S",
                                       "z",
                                       "Z",
                                       "j",
                                       "J",
                                       "o",
                                       "O",
                                       "u",
                                       "U",
                                       "y",
                                       "Y",
                                       "n",
                                       "N",
                                       "t",
                                       "T",
                                       "d",
                                       "k",
                                       "l",
                                       "v",
                                       "r",
                                       "i",
                                       "e",
                                       "q",
                                       "'",
                                       "_",
                                       " ",
                                       "-",
                                       ".",
                                       "\\",
                                       "/",
                                       ":",
                                       "\x98",
                                       testing::Cp("ь"),
                                       testing::Cp("Ь"),
                                       testing::Cp("ж"),
                                       testing::Cp("часть"),
                                       testing::Cp("ЧеСТЬ"),
                                       "noch",
                                       "NoCh",
                                       "liubov",
                                       "kuzar",
                                       "KROV",
                                       "alen",
                                       "dnost",
                                       "anus",
                                       "ajus",
                                       "tsch",
                                       "TSCH",
                                       "zh",
                                       "ZH",
                                       "jo",
                                       "JU",
                                       "ya",
                                       "YA",
                                       "no",
                                       "kr",
                                       "ku",
                                       "li",
                                       "al",
                                       "an",
                                       "aj",
                                       "dn",
                                       "ts",
                                       "yalenoch",
                                       "jajus",
                                       "janus",
                                       "dnostsch",
                                       "alenoch",
                                       "''",
                                       "noch'"};
  std::string text;
  const std::size_t count = random() % (most_pieces + 1);
  for (std::size_t i = 0; i < count; ++i) {
    std::string piece = random() % 16 == 0 ? std::string(1, static_cast<char>(random() % 256))
                                           : pieces[random() % std::size(pieces)];
    if (random() % 8 == 0) {
      for (char& c : piece) {
        if (random() % 2 == 0)
          c = static_cast<char>(text::UpperByte(static_cast<unsigned char>(c)));
      }
    }
    text += piece;
  }
  return text;
}

void ExpectTheRulesResult(const std::string& name) {
  for (const bool no_dic : {false, true}) {
    for (const auto& syntax : {text::PathSyntax::Windows(), text::PathSyntax::Posix()}) {
      ASSERT_EQ(ConvertFileName(name, no_dic, syntax), ConvertLiterally(name, no_dic, syntax))
          << testing::Utf8(name) << (no_dic ? " /nodic" : "") << " separator "
          << syntax.Separator();
    }
  }
}

TEST(ConvertFileName, GivesWhatTheRulesGiveStepByStep) {
  std::mt19937 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_NO_FATAL_FAILURE(ExpectTheRulesResult(RandomText(random, 24)));
  }
}

// Long names: many matches, and more text than a short name's buffers hold.
TEST(ConvertFileName, GivesWhatTheRulesGiveOnLongNames) {
  std::mt19937 random(20240602);
  for (int i = 0; i < 300; ++i) {
    ASSERT_NO_FATAL_FAILURE(ExpectTheRulesResult(RandomText(random, 400)));
  }
}

}  // namespace
}  // namespace zuleko::convert
