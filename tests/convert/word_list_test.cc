/*
 * Checks how a word list is read from text and how it comes back from its compiled form. AddWords
 * fills a list, Contains and Size look into it, and Compiled writes it under a source label that
 * FromCompiled has to be given again. Bytes that are cut short, altered or labelled otherwise
 * yield no list.
 */
#include "convert/word_list.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace zuleko::convert {
namespace {

using testing::Cp;

TEST(WordList, ReadsOneWordALineInSmallLettersAndAddsToWhatItHolds) {
  WordList words;
  // Blanks, the CR and the /F are cut off, and the * line is skipped. With конь given twice but
  // counted once, three words remain.
  words.AddWords("# a comment\n  Элизиум/F \r\n*refused\n\nконь\n");
  words.AddWords("Love\nконь\n");
  EXPECT_EQ(words.Size(), 3u);
  for (const char* word : {"элизиум", "конь", "love"})
    EXPECT_TRUE(words.Contains(Cp(word))) << word;
  for (const char* word : {"Элизиум", "refused", "# a comment", "", "кон"}) {
    EXPECT_FALSE(words.Contains(Cp(word))) << word;
  }

  WordList english;
  english.AddWords("love\nBoris\nstory\n", WordList::Entries::kSmallOnly);
  EXPECT_TRUE(english.Contains("story"));
  EXPECT_FALSE(english.Contains("boris")) << "a name, not a common word";
}

TEST(WordList, ReadsBackItsCompiledFormForTheSameSourceOnly) {
  WordList words;
  words.AddWords("street\nedition\nsweet\nlove\n");
  const std::string compiled = words.Compiled("en_US.dic 1");
  const std::optional<WordList> back = WordList::FromCompiled(compiled, "en_US.dic 1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Size(), words.Size());
  for (const char* word : {"street", "edition", "sweet", "love"}) EXPECT_TRUE(back->Contains(word));
  EXPECT_FALSE(back->Contains("stree"));

  EXPECT_FALSE(WordList::FromCompiled(compiled, "en_US.dic 2")) << "another list's";
  EXPECT_FALSE(WordList::FromCompiled(compiled.substr(0, compiled.size() - 1), "en_US.dic 1"));
  std::string damaged = compiled;
  // The length stays right, so only a look at the contents can catch this.
  damaged[damaged.size() - 3] = 'X';
  EXPECT_FALSE(WordList::FromCompiled(damaged, "en_US.dic 1")) << "damaged inside";
  EXPECT_TRUE(WordList::FromCompiled(WordList().Compiled("none"), "none")) << "an empty list";
}

}  // namespace
}  // namespace zuleko::convert
