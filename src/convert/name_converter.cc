#include "convert/name_converter.h"

#include <cstring>

#include "convert/key_matches.h"
#include "convert/prepared_table.h"
#include "convert/transliteration_table.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

constexpr unsigned char kSmallSoftSign = 0xFC;  // ь

// ь and Ь, and no other byte.
bool IsSoftSign(unsigned char c) { return (c | 0x20) == kSmallSoftSign; }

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
// become two and four become two.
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

  char* end() const { return out_; }

 private:
  char* out_;
  char* after_lone_soft_sign_ = nullptr;
};

}  // namespace

std::size_t FindKey(int row, std::string_view text) {
  const TableRow& entry = TransliterationTable()[row];
  if (IsDictionaryRow(row)) {
    return text::SubstringPosition(text::LowerCase(entry.key), text::LowerCase(text));
  }
  return text::SubstringPosition(entry.key, text);
}

std::string ConvertFileName(std::string_view path, bool no_dic, const text::PathSyntax& syntax) {
  const PreparedTable& table = PreparedTransliterationTable();
  const std::size_t stem_end = ExtensionBegin(path, syntax, table);
  KeyMatches matches;
  const std::size_t stem_begin = FindKeyMatches(path, stem_end, no_dic, syntax, matches);
  MarkReplacedMatches(matches);

  std::size_t size = path.size();
  for (const KeyMatch& match : matches) {
    if (match.replaced) size = size + match.rule->replacement.size() - (match.end - match.begin);
  }
  std::string result(size, '\0');
  std::memcpy(result.data(), path.data(), stem_begin);
  StemWriter stem(result.data() + stem_begin);
  const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
  std::size_t at = stem_begin;
  for (const KeyMatch& match : matches) {
    if (!match.replaced) continue;
    for (; at < match.begin; ++at) stem.Put(table.byte_map[bytes[at]]);
    for (const char c : match.rule->replacement) stem.Put(static_cast<unsigned char>(c));
    at = match.end;
  }
  for (; at < stem_end; ++at) stem.Put(table.byte_map[bytes[at]]);
  std::memcpy(stem.end(), path.data() + stem_end, path.size() - stem_end);
  result.resize(static_cast<std::size_t>(stem.end() - result.data()) + path.size() - stem_end);
  return result;
}

}  // namespace zuleko::convert
