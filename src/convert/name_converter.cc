#include "convert/name_converter.h"

#include <algorithm>
#include <array>

#include "convert/key_matches.h"
#include "convert/prepared_table.h"
#include "convert/transliteration_table.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

// Where the extension begins (the last "." of the file-name part), or the
// path's end when it has none.
std::size_t ExtensionBegin(std::string_view path, const text::PathSyntax& syntax,
                           const PreparedTable& table) {
  for (std::size_t at = path.size(); at > 0; --at) {
    const char c = path[at - 1];
    if (c == '.') return at - 1;
    if (table.may_delimit[static_cast<unsigned char>(c)] && syntax.IsDelimiter(c)) break;
  }
  return path.size();
}

// Writes the converted stem byte by byte. Two soft signs in a row (either
// case) become one small one; the scan goes on behind each pair, so three
// become two and four become two. A small value, passed by value, so that
// the compiler keeps it in registers.
class StemWriter {
 public:
  explicit StemWriter(char* out) : out_(out) {}

  void Put(unsigned char c) {
    if (IsSoftSign(c)) {
      if (out_ == after_lone_soft_sign_) {
        out_[-1] = static_cast<char>(kSmallSoftSign);
        after_lone_soft_sign_ = nullptr;
        return;
      }
      *out_++ = static_cast<char>(c);
      after_lone_soft_sign_ = out_;
      return;
    }
    *out_++ = static_cast<char>(c);
  }

  // A byte that is no soft sign.
  void PutPlain(unsigned char c) { *out_++ = static_cast<char>(c); }

  void Put(const std::string& bytes) {
    for (const char c : bytes) Put(static_cast<unsigned char>(c));
  }

  char* end() const { return out_; }

 private:
  char* out_;
  char* after_lone_soft_sign_ = nullptr;
};

// Puts the bytes from `in` through the byte map up to the first one that is
// marked (a key may start there, the path prefix may end there, or it turns
// into a soft sign), or up to `last`; returns where it stopped. The hot loop
// of the converter: most bytes go through here, and none of them is a soft
// sign.
const unsigned char* PutPlainBytes(const unsigned char* in, const unsigned char* last,
                                   const PreparedTable& table, StemWriter& stem) {
  StemWriter local = stem;
  while (in < last && !table.pair_marks[in[0] | in[1] << 8]) local.PutPlain(table.byte_map[*in++]);
  stem = local;
  return in;
}

// Writes a group of matches from its first byte to `end`: the replacements
// of those the rows replace, every other byte through the byte map.
StemWriter PutGroup(const unsigned char* bytes, std::size_t begin, std::size_t end,
                    const KeyMatches& group, const PreparedTable& table, StemWriter stem) {
  std::size_t at = begin;
  for (const KeyMatch& match : group) {
    if (!match.replaced) continue;
    for (; at < match.begin; ++at) stem.Put(table.byte_map[bytes[at]]);
    stem.Put(match.rule->replacement);
    at = match.end;
  }
  for (; at < end; ++at) stem.Put(table.byte_map[bytes[at]]);
  return stem;
}

}  // namespace

std::size_t FindKey(int row, std::string_view text) {
  const TableRow& entry = TransliterationTable()[row];
  if (IsDictionaryRow(row)) {
    return text::SubstringPosition(text::LowerCase(entry.key), text::LowerCase(text));
  }
  return text::SubstringPosition(entry.key, text);
}

// One pass from the start of the path to the extension, converting as it
// goes: the few places where a key may start are looked at closer, and a
// delimiter starts the stem again behind it. The path prefix is put back as
// it was at the end.
std::string ConvertFileName(std::string_view path, bool no_dic, const text::PathSyntax& syntax) {
  const PreparedTable& table = PreparedTransliterationTable();
  const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
  const std::size_t stem_end = ExtensionBegin(path, syntax, table);

  // Each replacement stands for a key of two bytes at least.
  const std::size_t most = path.size() + path.size() / 2 * table.longest_growth;
  std::array<char, 512> held;
  std::string spilled;
  char* const buffer = most <= held.size() ? held.data() : (spilled.resize(most), spilled.data());

  std::size_t stem_begin = 0;
  StemWriter stem(buffer);
  KeyMatches group;
  std::size_t at = 0;
  while (at + 1 < stem_end) {
    at = static_cast<std::size_t>(PutPlainBytes(bytes + at, bytes + stem_end - 1, table, stem) -
                                  bytes);
    if (at + 1 >= stem_end) break;
    const unsigned mark = table.pair_marks[bytes[at] | bytes[at + 1] << 8];
    if ((mark & kMayEndPrefix) && syntax.IsDelimiter(path[at])) {
      stem_begin = ++at;
      stem = StemWriter(buffer + stem_begin);
      continue;
    }
    const unsigned rule_list = mark >> kRuleListShift;
    if (rule_list == 0) {  // a soft sign
      stem.Put(table.byte_map[bytes[at++]]);
      continue;
    }
    if (const LoneMatch lone = FindLoneMatch(path, at, rule_list, stem_end, no_dic, table);
        lone.decided) {
      if (lone.rule == nullptr) {
        stem.Put(table.byte_map[bytes[at++]]);
      } else {
        stem.Put(lone.rule->replacement);
        at += lone.rule->size;
      }
      continue;
    }
    const std::size_t group_end = FindMatchGroup(path, at, stem_end, no_dic, table, group);
    if (group_end == at) {
      stem.Put(table.byte_map[bytes[at++]]);
    } else {
      stem = PutGroup(bytes, at, group_end, group, table, stem);
      at = group_end;
    }
  }
  if (at < stem_end) {  // the stem's last byte, where no key starts
    if (table.may_delimit[bytes[at]] && syntax.IsDelimiter(path[at])) {
      stem_begin = stem_end;
      stem = StemWriter(buffer + stem_begin);
    } else {
      stem.Put(table.byte_map[bytes[at]]);
    }
  }

  // The prefix and the extension as they were (std::copy: either may be empty).
  std::copy(path.begin(), path.begin() + stem_begin, buffer);
  std::copy(path.begin() + stem_end, path.end(), stem.end());
  return std::string(buffer,
                     static_cast<std::size_t>(stem.end() - buffer) + path.size() - stem_end);
}

}  // namespace zuleko::convert
