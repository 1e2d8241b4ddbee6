// A plain list of words, one a line: the user's own words for /smart (whose
// spellings win over every other reading) and the English word lists that
// tell which Latin words are English. Lines may carry hunspell's "/flags"
// after the word, which are passed over, as are empty lines, lines that
// start with # (a comment) or * (a word hunspell is told to refuse) and
// words that Windows-1251 cannot hold.
//
// The words are held sorted in one text, searched by halves, so that the
// list also has a compiled form that a later run reads without sorting.
#ifndef ZULEKO_CONVERT_WORD_LIST_H_
#define ZULEKO_CONVERT_WORD_LIST_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  bool Empty() const { return starts_.empty(); }
  std::size_t Size() const { return starts_.size(); }

  // The compiled form, marked with `source_key` (one line naming the list
  // it was made from), and the list read back from it: nothing for any
  // other text (another key, another version, a copy damaged anywhere).
  std::string Compiled(std::string_view source_key) const;
  static std::optional<WordList> FromCompiled(std::string compiled, std::string_view source_key);

 private:
  std::string_view WordAt(std::uint32_t start) const;

  // "word\n" for every word, sorted, each once; in a list read from its
  // compiled form, the end of that text, from `words_at_` on.
  std::string words_;
  std::size_t words_at_ = 0;
  std::string_view Words() const { return std::string_view(words_).substr(words_at_); }
  std::vector<std::uint32_t> starts_;
};

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_WORD_LIST_H_
