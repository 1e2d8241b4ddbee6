#include "convert/lexicon.h"

#include <algorithm>
#include <cstdlib>

#include "text/cp1251.h"

namespace zuleko::convert {
namespace {

// The fields of a line, split at blanks and tabs.
std::vector<std::string_view> FieldsOf(std::string_view line) {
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
  if (field == "0") return std::string();
  const std::optional<std::string> bytes = text::Utf8ToCp1251(field);
  if (!bytes) return std::nullopt;
  return text::LowerCase(*bytes);
}

}  // namespace

std::optional<Lexicon> Lexicon::FromHunspell(std::string_view dic_text, std::string_view aff_text) {
  Lexicon lexicon;
  bool utf8 = false;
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
    if (!strip || !add || !condition) return;

    SuffixRule rule{fields[1][0], {}};
    for (std::size_t at = 0; at < condition->size(); ++at) {
      ConditionByte position;
      const char c = (*condition)[at];
      if (c == '[') {
        const std::size_t close = condition->find(']', at);
        if (close == std::string::npos) return;
        position.bytes = condition->substr(at + 1, close - at - 1);
        if (!position.bytes.empty() && position.bytes[0] == '^') {
          position.negated = true;
          position.bytes.erase(0, 1);
        }
        at = close;
      } else if (c == '.') {
        position.any = true;
      } else {
        position.bytes.assign(1, c);
      }
      rule.condition.push_back(std::move(position));
    }
    std::vector<RuleGroup>& groups = lexicon.groups_by_add_[*add];
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const RuleGroup& g) { return g.strip == *strip; });
    if (group == groups.end()) group = groups.insert(groups.end(), RuleGroup{*strip, {}});
    group->rules.push_back(std::move(rule));
    lexicon.longest_add_ = std::max(lexicon.longest_add_, add->size());
    static const std::string infinitive = text::Cp1251FromUtf8Literal("ть");
    static const std::string past = text::Cp1251FromUtf8Literal("л");
    if (*strip == infinitive && *add == past &&
        lexicon.verb_flags_.find(fields[1][0]) == std::string::npos) {
      lexicon.verb_flags_ += fields[1][0];
    }
  });
  if (!utf8) return std::nullopt;

  bool first_line = true;
  ForEachLine(dic_text, [&](std::string_view line) {
    if (first_line) {  // the number of entries
      first_line = false;
      // No more entries than lines: a wrong count asks for no more room.
      const std::size_t count = std::strtoul(std::string(line).c_str(), nullptr, 10);
      lexicon.flags_of_stem_.reserve(std::min(count, dic_text.size() / 2));
      return;
    }
    const std::size_t slash = line.find('/');
    std::string_view word = line.substr(0, slash);
    std::string_view flags =
        slash == std::string_view::npos ? std::string_view() : line.substr(slash + 1);
    flags = flags.substr(0, std::min(flags.find(' '), flags.find('\t')));
    const std::optional<std::string> bytes = text::Utf8ToCp1251(word);
    if (!bytes || bytes->empty()) return;
    lexicon.flags_of_stem_[text::LowerCase(*bytes)].append(flags);
  });
  if (lexicon.flags_of_stem_.empty()) return std::nullopt;
  return lexicon;
}

bool Lexicon::IsVerb(const std::string& flags) const {
  return flags.find_first_of(verb_flags_) != std::string::npos;
}

bool Lexicon::ConditionHolds(const SuffixRule& rule, std::string_view stem) {
  if (stem.size() < rule.condition.size()) return false;
  const std::size_t offset = stem.size() - rule.condition.size();
  for (std::size_t at = 0; at < rule.condition.size(); ++at) {
    const ConditionByte& position = rule.condition[at];
    if (position.any) continue;
    const bool listed = position.bytes.find(stem[offset + at]) != std::string::npos;
    if (listed == position.negated) return false;
  }
  return true;
}

WordStanding Lexicon::StandingOf(std::string_view word) const {
  std::string stem;
  const auto listed = flags_of_stem_.find(std::string(word));
  if (listed != flags_of_stem_.end()) {
    return IsVerb(listed->second) ? WordStanding::kForm : WordStanding::kHeadword;
  }
  const std::size_t longest = std::min(longest_add_, word.size());
  for (std::size_t add_size = 0; add_size <= longest; ++add_size) {
    const auto groups = groups_by_add_.find(std::string(word.substr(word.size() - add_size)));
    if (groups == groups_by_add_.end()) continue;
    for (const RuleGroup& group : groups->second) {
      stem.assign(word.substr(0, word.size() - add_size)).append(group.strip);
      const auto flags = flags_of_stem_.find(stem);
      if (flags == flags_of_stem_.end()) continue;
      for (const SuffixRule& rule : group.rules) {
        if (flags->second.find(rule.flag) != std::string::npos && ConditionHolds(rule, stem)) {
          return WordStanding::kForm;
        }
      }
    }
  }
  return WordStanding::kUnknown;
}

}  // namespace zuleko::convert
