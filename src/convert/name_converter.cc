#include "convert/name_converter.h"

#include <algorithm>

#include "convert/prepared_table.h"
#include "convert/transliteration_table.h"
#include "text/cp1251.h"
#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

constexpr char kSmallSoftSign = '\xFC';    // ь
constexpr char kCapitalSoftSign = '\xDC';  // Ь

// Where the row's key next occurs in `text` from `from`; npos when nowhere.
// Dictionary rows compare with code-page casing ignored, letter rows exactly.
std::size_t FindRowKey(const SearchedRow& searched, std::string_view text, std::size_t from) {
  const std::string& key = searched.entry->key;
  if (!IsDictionaryRow(searched.row)) return text.find(key, from);
  const auto& lower = PreparedTransliterationTable().lower;
  const auto same_letter = [&lower](char a, char b) {
    return lower[static_cast<unsigned char>(a)] == lower[static_cast<unsigned char>(b)];
  };
  const auto at = std::search(text.begin() + from, text.end(), key.begin(), key.end(), same_letter);
  return at == text.end() ? std::string_view::npos : static_cast<std::size_t>(at - text.begin());
}

// Replaces every occurrence of the row's key, left to right, each search
// going on behind the replacement just made; returns whether there was one.
// No replacement can take part in a match of its own row's key (Cyrillic
// against Latin keys), so this one pass gives what searching again from the
// start after each replacement would give, without its quadratic cost.
bool ApplyRow(const SearchedRow& searched, std::string& text) {
  const TableRow& entry = *searched.entry;
  bool replaced = false;
  for (std::size_t at = FindRowKey(searched, text, 0); at != std::string::npos;
       at = FindRowKey(searched, text, at + entry.replacement.size())) {
    text.replace(at, entry.key.size(), entry.replacement);
    replaced = true;
  }
  return replaced;
}

// Two soft signs in a row (either case) become one small one; the scan goes
// on behind each pair, so three become two and four become two.
void CollapseSoftSigns(std::string& text) {
  const auto is_soft_sign = [](char c) { return c == kSmallSoftSign || c == kCapitalSoftSign; };
  const auto is_pair = [&](char a, char b) { return is_soft_sign(a) && is_soft_sign(b); };
  const auto first_pair = std::adjacent_find(text.begin(), text.end(), is_pair);
  std::size_t kept = static_cast<std::size_t>(first_pair - text.begin());
  for (std::size_t i = kept; i < text.size(); ++i) {
    if (i + 1 < text.size() && is_pair(text[i], text[i + 1])) {
      text[kept++] = kSmallSoftSign;
      ++i;
    } else {
      text[kept++] = text[i];
    }
  }
  text.resize(kept);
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
  const PreparedTable& table = PreparedTransliterationTable();

  std::string working;
  working.reserve(path.size());
  working.append(file_name.substr(0, file_name.size() - extension.size()));
  BytePairs pairs(working);
  for (const SearchedRow& searched : table.searched_rows) {
    if (no_dic && IsDictionaryRow(searched.row)) continue;
    if (!pairs.MayHoldEach(searched.key_pairs)) continue;
    if (ApplyRow(searched, working) && searched.brings_ascii_pairs) pairs = BytePairs(working);
  }
  for (char& c : working) c = static_cast<char>(table.byte_map[static_cast<unsigned char>(c)]);
  CollapseSoftSigns(working);

  working.append(extension);
  working.insert(0, prefix);
  return working;
}

}  // namespace zuleko::convert
