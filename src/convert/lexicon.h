// A Russian lexicon: whether a word in small CP1251 letters is a known word
// form. Read from a hunspell dictionary (the .dic word list and the suffix
// rules of its .aff file); a form is known when it is a listed word or a
// listed word changed by one of the suffix rules its flags allow.
//
// The listed words are held in one sorted text, searched by halves, so that
// the lexicon also has a compact compiled form that a later run reads in a
// few milliseconds instead of parsing the dictionary again.
#ifndef ZULEKO_CONVERT_LEXICON_H_
#define ZULEKO_CONVERT_LEXICON_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zuleko::convert {

// How a lexicon knows a word: as a listed word (a headword) or only as a form
// that a suffix rule makes of one. A verb's infinitive, under which the
// dictionary lists every verb, stands as one of the verb's forms: being
// listed says no more of it than of верит or верил.
enum class WordStanding { kUnknown, kForm, kHeadword };

class Lexicon {
 public:
  // Builds the lexicon from the two files' contents, in UTF-8 (what the
  // "SET" line of the .aff file must say). Entries that Windows-1251 cannot
  // hold are left out. Nothing when the texts are no hunspell dictionary.
  static std::optional<Lexicon> FromHunspell(std::string_view dic_text, std::string_view aff_text);

  // The compiled form, marked with `source_key` (one line naming the
  // dictionary it was built from, such as its files' versions).
  std::string Compiled(std::string_view source_key) const;
  // The lexicon of a compiled form made with the same `source_key`; nothing
  // for any other text (another key, another version, a copy damaged or cut
  // short anywhere).
  static std::optional<Lexicon> FromCompiled(std::string compiled, std::string_view source_key);

  // `word` in small letters, CP1251.
  WordStanding StandingOf(std::string_view word) const;
  bool Contains(std::string_view word) const { return StandingOf(word) != WordStanding::kUnknown; }

  std::size_t StemCount() const { return entry_starts_.size(); }

 private:
  // One suffix rule: the word form ends in `add` where the listed word ended
  // in `strip`, and the listed word's end matches the condition.
  struct ConditionByte {
    std::string bytes;     // the bytes allowed here (or refused, when negated)
    bool negated = false;  // "[^...]"
    bool any = false;      // "."
  };
  struct SuffixRule {
    char flag;
    std::vector<ConditionByte> condition;  // matched against the listed word's end
  };
  // The rules with one `add` and one `strip`: one look-up of the stem serves
  // them all.
  struct RuleGroup {
    std::string strip;
    std::vector<SuffixRule> rules;
  };

  // A rule with its texts in small CP1251 letters; false when the condition
  // cannot be read.
  bool AddRule(char flag, const std::string& strip, const std::string& add,
               const std::string& condition);
  // Finds where each entry of `entries_` starts; false when it is no list
  // of "word\tflags\n" lines.
  bool IndexEntries();
  // The flags of a listed word; nothing when it is not listed.
  std::optional<std::string_view> FlagsOf(std::string_view word) const;
  bool IsVerb(std::string_view flags) const;
  static bool ConditionHolds(const SuffixRule& rule, std::string_view stem);

  // "word\tflags\n" for every listed word, sorted by word, one line a word.
  // (In a lexicon read from its compiled form, they are the end of that
  // text, from `entries_at_` on.)
  std::string entries_;
  std::size_t entries_at_ = 0;
  std::string_view Entries() const { return std::string_view(entries_).substr(entries_at_); }
  std::vector<std::uint32_t> entry_starts_;
  // Each rule as read ("flag\tstrip\tadd\tcondition\n"), for the compiled form.
  std::string rule_lines_;
  std::unordered_map<std::string, std::vector<RuleGroup>> groups_by_add_;
  std::size_t longest_add_ = 0;
  // The flags whose rules make a past tense of an infinitive (-ть to -л).
  std::string verb_flags_;
};

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_LEXICON_H_
