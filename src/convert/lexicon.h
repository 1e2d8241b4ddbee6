// A Russian lexicon: whether a word in small CP1251 letters is a known word
// form. Read from a hunspell dictionary (the .dic word list and the suffix
// rules of its .aff file); a form is known when it is a listed word or a
// listed word changed by one of the suffix rules its flags allow.
#ifndef ZULEKO_CONVERT_LEXICON_H_
#define ZULEKO_CONVERT_LEXICON_H_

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

  // `word` in small letters, CP1251.
  WordStanding StandingOf(std::string_view word) const;
  bool Contains(std::string_view word) const { return StandingOf(word) != WordStanding::kUnknown; }

  std::size_t StemCount() const { return flags_of_stem_.size(); }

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

  static bool ConditionHolds(const SuffixRule& rule, std::string_view stem);

  bool IsVerb(const std::string& flags) const;

  std::unordered_map<std::string, std::string> flags_of_stem_;
  // The flags whose rules make a past tense of an infinitive (-ть to -л).
  std::string verb_flags_;
  std::unordered_map<std::string, std::vector<RuleGroup>> groups_by_add_;
  std::size_t longest_add_ = 0;
};

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_LEXICON_H_
