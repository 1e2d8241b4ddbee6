/*
 * Checks the word list that tells real Russian words from mere letter strings. It is built from a
 * small Hunspell dictionary and affix text, then asked whether it contains a word and whether that
 * word is a headword, a form or unknown. The later tests write it out in compiled form, read it
 * back, and try sources that must be refused.
 */
#include "convert/lexicon.h"

#include <gtest/gtest.h>

#include "tests/support/small_lexicon.h"
#include "tests/support/test_support.h"

namespace zuleko::convert {
namespace {

using testing::Cp;

class LexiconTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the texts are parsed every time. The result
  // is dereferenced unchecked: both small texts must stay valid, or every test here has undefined
  // behaviour.
  LexiconTest() : lexicon_(*Lexicon::FromHunspell(testing::kSmallDic, testing::kSmallAff)) {}
  bool Knows(const char* utf8) const { return lexicon_.Contains(Cp(utf8)); }
  Lexicon lexicon_;
};

TEST_F(LexiconTest, KnowsTheListedWords) {
  for (const char* word : {"звезда", "рука", "быть", "кошка", "это", "конь", "подъезд"}) {
    EXPECT_TRUE(Knows(word)) << word;
  }
  EXPECT_FALSE(Knows("звездочка"));
  EXPECT_FALSE(Knows(""));
}

TEST_F(LexiconTest, KnowsTheFormsTheFlagsAllowWhereTheConditionHolds) {
  EXPECT_TRUE(Knows("звезды"));
  EXPECT_TRUE(Knows("руки"));
  EXPECT_TRUE(Knows("был"));
  EXPECT_FALSE(Knows("рукы")) << "the condition excludes к before -ы";
  EXPECT_FALSE(Knows("звезди")) << "the condition allows -и only after к, г, х";
  // The ending itself would fit, since к stands before the а; only the missing flag rules the form
  // out.
  EXPECT_FALSE(Knows("кошки")) << "listed without the flag";
  EXPECT_FALSE(Knows("звездл")) << "flag B is not the word's";
}

TEST_F(LexiconTest, TellsListedWordsFromFormsAndCountsAnInfinitiveAsAForm) {
  EXPECT_EQ(lexicon_.StandingOf(Cp("пусть")), WordStanding::kHeadword);
  EXPECT_EQ(lexicon_.StandingOf(Cp("пуст")), WordStanding::kForm);
  EXPECT_EQ(lexicon_.StandingOf(Cp("был")), WordStanding::kForm);
  EXPECT_EQ(lexicon_.StandingOf(Cp("быть")), WordStanding::kForm)
      << "a verb (its flag makes a past tense) is listed by its infinitive";
  EXPECT_EQ(lexicon_.StandingOf(Cp("пустота")), WordStanding::kUnknown);
}

TEST_F(LexiconTest, KnowsCapitalisedEntriesInSmallLetters) {
  EXPECT_TRUE(Knows("москва"));
  EXPECT_TRUE(Knows("москвы"));
}

TEST(LexiconCompiled, ReadsBackTheSameLexiconForTheSameSourceOnly) {
  const Lexicon lexicon = *Lexicon::FromHunspell(testing::kSmallDic, testing::kSmallAff);
  const std::string compiled = lexicon.Compiled("source 1");
  const std::optional<Lexicon> back = Lexicon::FromCompiled(compiled, "source 1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->StemCount(), lexicon.StemCount());
  // Headwords, forms and unknown words are mixed on purpose: "рукы" and "кошки" must still be
  // unknown after the round trip.
  for (const char* word : {"звезда", "звезды", "руки", "был", "быть", "пуст", "пусть", "рукы",
                           "кошки", "москва", "григорий", "нет"}) {
    EXPECT_EQ(back->StandingOf(Cp(word)), lexicon.StandingOf(Cp(word))) << word;
  }
  EXPECT_FALSE(Lexicon::FromCompiled(compiled, "source 2")) << "another dictionary's";
  EXPECT_FALSE(Lexicon::FromCompiled(compiled.substr(0, compiled.size() - 1), "source 1"))
      << "cut short";
  // Flipping one bit keeps the length the same, so a check on size alone would not notice this
  // damage.
  std::string damaged = compiled;
  damaged[damaged.size() / 2] ^= 0x20;  // one letter of a word in the other case
  EXPECT_FALSE(Lexicon::FromCompiled(damaged, "source 1")) << "damaged inside";
  EXPECT_FALSE(Lexicon::FromCompiled("", "source 1"));
  // Naming the right source is not enough when the rest does not hold a proper lexicon.
  EXPECT_FALSE(Lexicon::FromCompiled("ZuLeKo lexicon 1\nsource 1\n999\nS\n", "source 1"));
}

TEST(LexiconFromHunspell, LeavesOutWhatWindows1251CannotHoldAndRefusesOtherEncodings) {
  const std::optional<Lexicon> lexicon =
      Lexicon::FromHunspell(testing::kSmallDic, testing::kSmallAff);
  ASSERT_TRUE(lexicon);
  EXPECT_EQ(lexicon->StemCount(), 15u) << "café has no Windows-1251 form";

  std::string koi8_aff = testing::kSmallAff;
  // Relies on the affix text opening with a SET line nine characters long. If that changes, the
  // replacement spoils something else and the refusal no longer proves anything about encodings.
  koi8_aff.replace(0, 9, "SET KOI8-R");
  EXPECT_FALSE(Lexicon::FromHunspell(testing::kSmallDic, koi8_aff));
  // A dictionary without a single word gives no lexicon, whether the text is empty or has just a
  // count line.
  EXPECT_FALSE(Lexicon::FromHunspell("", testing::kSmallAff));
  EXPECT_FALSE(Lexicon::FromHunspell("0\n", testing::kSmallAff));
}

}  // namespace
}  // namespace zuleko::convert
