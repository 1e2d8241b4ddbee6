// A plain list of words, one a line: the user's own words for /smart (whose
// spellings win over every other reading) and the English word lists that
// tell which Latin words are English. Lines may carry hunspell's "/flags"
// after the word, which are passed over, as are empty lines, lines that
// start with # (a comment) or * (a word hunspell is told to refuse) and
// words that Windows-1251 cannot hold.
#ifndef ZULEKO_CONVERT_WORD_LIST_H_
#define ZULEKO_CONVERT_WORD_LIST_H_

#include <string>
#include <string_view>
#include <unordered_set>

namespace zuleko::convert {

class WordList {
 public:
  WordList() = default;

  enum class Entries { kAll, kSmallOnly };
  // Adds the words of a UTF-8 text, in small letters; with kSmallOnly only
  // those written in small letters there (an English list's common words,
  // not its names: Boris, Olga).
  void AddWords(std::string_view utf8_text, Entries entries = Entries::kAll);

  // `word` in small CP1251 letters.
  bool Contains(std::string_view word) const;
  bool Empty() const { return words_.empty(); }
  std::size_t Size() const { return words_.size(); }

 private:
  std::unordered_set<std::string> words_;
};

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_WORD_LIST_H_
