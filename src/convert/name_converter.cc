#include "convert/name_converter.h"

#include "convert/transliteration_table.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

constexpr char kSmallSoftSign = '\xFC';    // ь
constexpr char kCapitalSoftSign = '\xDC';  // Ь

// Replaces every occurrence of the row's key, left to right. No replacement
// can take part in a match of its own row's key (Cyrillic against Latin keys),
// so this one pass gives what searching again from the start after each
// replacement would give, without its quadratic cost on long names.
std::string ApplyRow(int row, const std::string& text) {
  const TableRow& entry = TransliterationTable()[row];
  const bool ignore_case = IsDictionaryRow(row);
  const std::string haystack = ignore_case ? text::LowerCase(text) : text;
  const std::string key = ignore_case ? text::LowerCase(entry.key) : entry.key;

  std::size_t at = haystack.find(key);
  if (at == std::string::npos) return text;
  std::string out;
  out.reserve(text.size() + entry.replacement.size());
  std::size_t done = 0;
  for (; at != std::string::npos; at = haystack.find(key, done)) {
    out.append(text, done, at - done);
    out += entry.replacement;
    done = at + key.size();
  }
  out.append(text, done, std::string::npos);
  return out;
}

// Two soft signs in a row (either case) become one small one; the scan goes
// on behind each pair, so three become two and four become two.
std::string CollapseSoftSigns(const std::string& text) {
  const auto is_soft_sign = [](char c) {
    return static_cast<char>(text::UpperByte(static_cast<unsigned char>(c))) == kCapitalSoftSign;
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i + 1 < text.size() && is_soft_sign(text[i]) && is_soft_sign(text[i + 1])) {
      out += kSmallSoftSign;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::size_t FindKey(int row, std::string_view text) {
  const TableRow& entry = TransliterationTable()[row];
  if (IsDictionaryRow(row)) {
    return text::SubstringPosition(text::LowerCase(entry.key), text::LowerCase(text));
  }
  return text::SubstringPosition(entry.key, text);
}

std::string ConvertFileName(std::string_view path, bool no_dic, const text::PathSyntax& syntax) {
  const std::string_view prefix = syntax.PathPrefix(path);
  const std::string_view file_name = path.substr(prefix.size());
  const std::string_view extension = text::PathSyntax::Extension(file_name);

  std::string working(file_name.substr(0, file_name.size() - extension.size()));
  for (int row = no_dic ? kFirstLetterRow : 0; row < kRowCount; ++row) {
    // A row whose replacement is its own key ("часть", "честь") would match
    // again at the same place forever; it is left out, so the word keeps
    // its letters exactly as they are.
    const TableRow& entry = TransliterationTable()[row];
    if (entry.key == entry.replacement) continue;
    working = ApplyRow(row, working);
  }
  working = CollapseSoftSigns(working);

  std::string result;
  result.reserve(prefix.size() + working.size() + extension.size());
  result.append(prefix).append(working).append(extension);
  return result;
}

}  // namespace zuleko::convert
