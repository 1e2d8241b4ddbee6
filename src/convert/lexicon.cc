/*
 * Tells whether a Russian word is a headword, a form made from one by a suffix rule, or unknown.
 * The lexicon is built either from Hunspell's .dic and .aff texts or from its own compiled text,
 * and both ways pass their rules through AddRule, which also keeps them as lines for the next
 * compiled copy. The entries stay one text of small CP1251 words with their flags, sorted so that
 * a binary search over the line starts finds a word. StandingOf works backwards: it takes a suffix
 * off the word, puts back what the rule had stripped and looks up the result.
 */
#include "convert/lexicon.h"

#include <algorithm>
#include <cstdlib>

#include "convert/line_index.h"
#include "text/cp1251.h"
#include "text/digest.h"

namespace zuleko::convert {
namespace {

// The fields of a line, split at blanks and tabs.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  // The fields are views into `line`, and a run of blanks yields no empty field between them.
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t begin = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    if (at > begin) fields.push_back(line.substr(begin, at - begin));
  }
  return fields;
}

// Calls `each` with every line of `text`, without its line end.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
  // A line end closing the text starts no further line, while a blank line in the middle is passed
  // on as an empty one.
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    each(line);
    begin = end + 1;
  }
}

// A field of the .aff file in small CP1251 letters; "0" stands for nothing.
std::optional<std::string> AffixText(std::string_view field) {
  // As a condition, "0" becomes the empty one, which ConditionHolds accepts for every stem. An
  // empty result is thus a valid field, unlike nullopt.
  if (field == "0") return std::string();
  const std::optional<std::string> bytes = text::Utf8ToCp1251(field);
  if (!bytes) return std::nullopt;
  return text::LowerCase(*bytes);
}

}  // namespace

std::optional<Lexicon> Lexicon::FromHunspell(std::string_view dic_text, std::string_view aff_text) {
  Lexicon lexicon;
  bool utf8 = false;
  // The line that heads a group of rules (SFX A Y 12) has only four fields, so the test for five
  // skips it.
  ForEachLine(aff_text, [&](std::string_view line) {
    const std::vector<std::string_view> fields = FieldsOf(line);
    if (fields.size() == 2 && fields[0] == "SET") utf8 = fields[1] == "UTF-8";
    // A rule: SFX <flag> <strip> <add>[/<flags>] <condition> [morphology].
    if (fields.size() < 5 || fields[0] != "SFX" || fields[1].size() != 1) return;
    std::string_view add_field = fields[3];
    add_field = add_field.substr(0, add_field.find('/'));
    const std::optional<std::string> strip = AffixText(fields[2]);
    const std::optional<std::string> add = AffixText(add_field);
    const std::optional<std::string> condition = AffixText(fields[4]);
    // One unconvertible field drops its rule alone; the rest of the file is still read.
    if (!strip || !add || !condition) return;
    lexicon.AddRule(fields[1][0], *strip, *add, *condition);
  });
  if (!utf8) return std::nullopt;

  // Every entry as "word\tflags", then sorted; a word listed twice (in two
  // letter cases) keeps the flags of both.
  std::vector<std::string> entries;
  bool first_line = true;
  ForEachLine(dic_text, [&](std::string_view line) {
    if (first_line) {  // the number of entries
      first_line = false;
      // No more entries than lines: a wrong count asks for no more room.
      const std::size_t count = std::strtoul(std::string(line).c_str(), nullptr, 10);
      entries.reserve(std::min(count, dic_text.size() / 2));
      return;
    }
    const std::size_t slash = line.find('/');
    std::string_view word = line.substr(0, slash);
    std::string_view flags =
        slash == std::string_view::npos ? std::string_view() : line.substr(slash + 1);
    // With neither a blank nor a tab, both searches give npos, and the flags run to the end of the
    // line.
    flags = flags.substr(0, std::min(flags.find(' '), flags.find('\t')));
    std::optional<std::string> bytes = text::Utf8ToCp1251(word);
    // Tabs and line ends divide the entries, so a word holding one would break the layout
    // IndexEntries and FlagsOf rely on.
    if (!bytes || bytes->empty() || bytes->find_first_of("\t\n") != std::string::npos) return;
    std::string entry = text::LowerCase(*bytes);
    entry += '\t';
    entry.append(flags.substr(0, flags.find_first_of("\t\n")));
    entries.push_back(std::move(entry));
  });
  // The tab sorts below every letter, so the order of whole entries is also the order of their
  // words, which the binary search in FlagsOf needs. It also brings equal words together for the
  // merging below.
  std::sort(entries.begin(), entries.end());
  std::string_view last_word;
  for (const std::string& entry : entries) {
    const std::string_view word = std::string_view(entry).substr(0, entry.find('\t'));
    // Entries with one word and the flags AB and C become a single line with the flags ABC. No
    // entry has an empty word, so the first never matches the empty `last_word`.
    if (word == last_word) {
      lexicon.entries_.pop_back();  // its line end: the flags join the last line's
      lexicon.entries_.append(entry, word.size() + 1);
    } else {
      lexicon.entries_ += entry;
    }
    lexicon.entries_ += '\n';
    last_word = word;  // a view of `entries`, which stays as it is
  }
  if (!lexicon.IndexEntries() || lexicon.entry_starts_.empty()) return std::nullopt;
  return lexicon;
}

namespace {
// The compiled form: this mark, the source key, the digest of all that
// follows the digest's line (so that a damaged copy is refused, wherever the
// damage is), the size of the rules and the number of entries, the rules,
// where each entry starts, and the entries.
constexpr std::string_view kCompiledMark = "ZuLeKo lexicon 2\n";
}  // namespace

// `source_key` must hold no line end: FromCompiled compares it with a single line, so such a copy
// would never be accepted.
std::string Lexicon::Compiled(std::string_view source_key) const {
  std::string body =
      std::to_string(rule_lines_.size()) + ' ' + std::to_string(entry_starts_.size());
  body += '\n';
  const std::string_view entries = Entries();
  body.reserve(body.size() + rule_lines_.size() + entry_starts_.size() * 4 + entries.size());
  body += rule_lines_;
  AppendLineIndex(entry_starts_, body);
  body += entries;
  std::string compiled(kCompiledMark);
  compiled.append(source_key).append("\n");
  compiled.append(text::DigestOf(body)).append("\n");
  return compiled + body;
}

// Every check that fails gives nullopt, including a copy made under another key.
std::optional<Lexicon> Lexicon::FromCompiled(std::string compiled, std::string_view source_key) {
  std::string_view rest = compiled;
  const auto take_line = [&]() -> std::optional<std::string_view> {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    return line;
  };
  if (rest.substr(0, kCompiledMark.size()) != kCompiledMark) return std::nullopt;
  rest.remove_prefix(kCompiledMark.size());
  const std::optional<std::string_view> key = take_line();
  if (!key || *key != source_key) return std::nullopt;
  const std::optional<std::string_view> digest = take_line();
  // take_line has already moved `rest` past the digest's line, so what is hashed here is exactly
  // the body that Compiled hashed.
  if (!digest || *digest != text::DigestOf(rest)) return std::nullopt;
  const std::optional<std::string_view> sizes_line = take_line();
  if (!sizes_line) return std::nullopt;
  const std::string sizes(*sizes_line);
  char* after_rules_size = nullptr;
  const std::size_t rules_size = std::strtoul(sizes.c_str(), &after_rules_size, 10);
  const std::size_t entry_count = std::strtoul(after_rules_size, nullptr, 10);
  if (rules_size > rest.size() || entry_count == 0) return std::nullopt;

  Lexicon lexicon;
  std::string_view rules = rest.substr(0, rules_size);
  rest.remove_prefix(rules_size);
  bool readable = true;
  ForEachLine(rules, [&](std::string_view line) {
    std::string fields[4];
    std::size_t field = 0;
    for (const char c : line) {
      if (c == '\t') {
        // A fourth tab leaves `field` at 4, so the test below refuses a line with too many fields
        // as well as one with too few.
        if (++field == 4) break;
      } else if (field < 4) {
        fields[field] += c;
      }
    }
    if (field != 3 || fields[0].size() != 1 ||
        !lexicon.AddRule(fields[0][0], fields[1], fields[2], fields[3])) {
      readable = false;
    }
  });
  if (!readable) return std::nullopt;
  const std::size_t index_size = entry_count * sizeof(std::uint32_t);
  if (index_size > rest.size()) return std::nullopt;
  std::optional<std::vector<std::uint32_t>> starts =
      ReadLineIndex(rest, entry_count, rest.substr(index_size));
  if (!starts) return std::nullopt;
  lexicon.entry_starts_ = std::move(*starts);
  // The entries are the rest: the text is kept whole, neither moved nor copied.
  lexicon.entries_at_ = compiled.size() - rest.size() + index_size;
  // The offset above must be taken before this move, which empties `compiled`. With 1000 bytes in
  // all, 600 left in `rest` and an index of 100, the entries start at 500.
  lexicon.entries_ = std::move(compiled);
  return lexicon;
}

// Returns false for an unclosed bracket or a field holding a tab or line end, and then leaves the
// lexicon unchanged. The condition is cut into one position for each letter it tests: [^аи]ть
// gives three, namely neither а nor и, then т, then ь.
bool Lexicon::AddRule(char flag, const std::string& strip, const std::string& add,
                      const std::string& condition) {
  SuffixRule rule{flag, {}};
  for (std::size_t at = 0; at < condition.size(); ++at) {
    ConditionByte position;
    const char c = condition[at];
    if (c == '[') {
      const std::size_t close = condition.find(']', at);
      if (close == std::string::npos) return false;
      position.bytes = condition.substr(at + 1, close - at - 1);
      if (!position.bytes.empty() && position.bytes[0] == '^') {
        position.negated = true;
        position.bytes.erase(0, 1);
      }
      // The loop's own step then moves past the bracket.
      at = close;
    } else if (c == '.') {
      position.any = true;
    } else {
      position.bytes.assign(1, c);
    }
    rule.condition.push_back(std::move(position));
  }
  if ((strip + add + condition).find_first_of("\t\n") != std::string::npos) return false;
  rule_lines_.append(1, flag).append("\t").append(strip).append("\t").append(add);
  rule_lines_.append("\t").append(condition).append("\n");
  // Rules are found by the suffix they add, then grouped by what they strip, so StandingOf builds
  // and looks up one stem for a whole group.
  std::vector<RuleGroup>& groups = groups_by_add_[add];
  auto group = std::find_if(groups.begin(), groups.end(),
                            [&](const RuleGroup& g) { return g.strip == strip; });
  if (group == groups.end()) group = groups.insert(groups.end(), RuleGroup{strip, {}});
  group->rules.push_back(std::move(rule));
  longest_add_ = std::max(longest_add_, add.size());
  static const std::string infinitive = text::Cp1251FromUtf8Literal("ть");
  static const std::string past = text::Cp1251FromUtf8Literal("л");
  // A flag with a rule turning -ть into -л (делать, делал) marks verbs; IsVerb relies on this
  // list.
  if (strip == infinitive && add == past && verb_flags_.find(flag) == std::string::npos) {
    verb_flags_ += flag;
  }
  return true;
}

// Expects `entries_` to hold nothing but entries, as FromHunspell leaves it; FromCompiled reads
// its stored index instead. Lines "да", tab and "он", tab, "A" start at 0 and 4, the first being
// two letters, a tab and a line end.
bool Lexicon::IndexEntries() {
  entry_starts_.clear();
  if (!entries_.empty() && entries_.back() != '\n') return false;
  // The starts are kept in 32 bits.
  if (entries_.size() > UINT32_MAX) return false;
  // One pass over the bytes; the last is a line end, which stops each scan.
  for (std::size_t at = 0; at < entries_.size(); ++at) {
    const std::size_t start = at;
    for (; entries_[at] != '\t'; ++at) {
      if (entries_[at] == '\n') return false;  // a line without a word and a tab
    }
    if (at == start) return false;
    entry_starts_.push_back(static_cast<std::uint32_t>(start));
    while (entries_[at] != '\n') ++at;
  }
  return true;
}

// Empty flags mean a listed word without any, while nullopt means the word is not listed. The view
// points into the lexicon's own text and must not outlive it.
std::optional<std::string_view> Lexicon::FlagsOf(std::string_view word) const {
  const std::string_view entries = Entries();
  const auto word_at = [&](std::uint32_t start) {
    return entries.substr(start, entries.find('\t', start) - start);
  };
  const auto found = std::lower_bound(
      entry_starts_.begin(), entry_starts_.end(), word,
      [&](std::uint32_t start, std::string_view wanted) { return word_at(start) < wanted; });
  if (found == entry_starts_.end() || word_at(*found) != word) return std::nullopt;
  // For "он" starting at 4, the flags begin at 4 + 2 + 1 = 7, just past the tab.
  const std::size_t flags_at = *found + word.size() + 1;
  if (flags_at > entries.size()) return std::nullopt;  // a line without its tab
  return entries.substr(flags_at, entries.find('\n', flags_at) - flags_at);
}

bool Lexicon::IsVerb(std::string_view flags) const {
  return flags.find_first_of(verb_flags_) != std::string_view::npos;
}

// Matches the condition against the end of the stem, one position to a letter; `stem` is the
// headword with the stripped letters back in place. [^аи]ть holds for петь, where е is not listed,
// but not for делать, where а is.
bool Lexicon::ConditionHolds(const SuffixRule& rule, std::string_view stem) {
  if (stem.size() < rule.condition.size()) return false;
  const std::size_t offset = stem.size() - rule.condition.size();
  for (std::size_t at = 0; at < rule.condition.size(); ++at) {
    const ConditionByte& position = rule.condition[at];
    if (position.any) continue;
    const bool listed = position.bytes.find(stem[offset + at]) != std::string::npos;
    // A plain position fails when the letter is not listed, a negated one when it is.
    if (listed == position.negated) return false;
  }
  return true;
}

// `word` must be in small CP1251 letters, like the entries. A listed verb counts as a form, not as
// a headword.
WordStanding Lexicon::StandingOf(std::string_view word) const {
  if (const std::optional<std::string_view> flags = FlagsOf(word)) {
    return IsVerb(*flags) ? WordStanding::kForm : WordStanding::kHeadword;
  }
  std::string stem;
  const std::size_t longest = std::min(longest_add_, word.size());
  // Size 0 covers rules that only strip. For делал, size 1 finds the suffix л, and a group
  // stripping ть gives the stem делать.
  for (std::size_t add_size = 0; add_size <= longest; ++add_size) {
    const auto groups = groups_by_add_.find(std::string(word.substr(word.size() - add_size)));
    if (groups == groups_by_add_.end()) continue;
    for (const RuleGroup& group : groups->second) {
      stem.assign(word.substr(0, word.size() - add_size)).append(group.strip);
      const std::optional<std::string_view> flags = FlagsOf(stem);
      if (!flags) continue;
      for (const SuffixRule& rule : group.rules) {
        // The stem being listed is not enough: its flags must name this very rule's flag, and the
        // condition must hold too.
        if (flags->find(rule.flag) != std::string_view::npos && ConditionHolds(rule, stem)) {
          return WordStanding::kForm;
        }
      }
    }
  }
  return WordStanding::kUnknown;
}

}  // namespace zuleko::convert
