/*
 * Holds a set of words as one sorted text in which a newline ends each word, with a sorted vector
 * of offsets to the word starts, and answers look-ups by binary search over those offsets.
 * AddWords turns source lines into small CP1251 words and rebuilds text and offsets together.
 * Compiled writes both out behind a mark, a key and a digest, and FromCompiled tests these in that
 * order before it takes the text over. Offsets count from the first word, so look-ups work alike
 * on a built list and on one read back.
 */
#include "convert/word_list.h"

#include <algorithm>
#include <cstdlib>

#include "convert/line_index.h"
#include "text/cp1251.h"
#include "text/digest.h"
#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// The word of one line in small CP1251 letters; nothing for a line that
// holds none, or whose word the entries leave out.
std::optional<std::string> WordOfLine(std::string_view line, WordList::Entries entries) {
  // With no slash, find gives npos and the whole line stays; a line that starts with a slash
  // becomes empty and is dropped below.
  line = line.substr(0, line.find('/'));
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (line.empty() || line.front() == '#' || line.front() == '*') return std::nullopt;
  std::string small;
  if (IsAscii(line)) {  // the English lists: nothing to convert
    small = text::AsciiLowerCase(line);
    if (entries == WordList::Entries::kSmallOnly && small != line) return std::nullopt;
  } else {
    const std::optional<std::string> bytes = text::Utf8ToCp1251(line);
    if (!bytes) return std::nullopt;
    small = text::LowerCase(*bytes);
    if (entries == WordList::Entries::kSmallOnly && small != *bytes) return std::nullopt;
  }
  // A newline inside a word would make it two words in the joined text.
  if (small.find('\n') != std::string::npos) return std::nullopt;
  return small;
}

// FromCompiled refuses text that starts otherwise, so a change to the layout needs a new mark, or
// text in the old layout would be read by the new rules.
constexpr std::string_view kCompiledMark = "ZuLeKo words 1\n";

}  // namespace

void WordList::AddWords(std::string_view utf8_text, Entries entries) {
  std::vector<std::string> words;
  words.reserve(starts_.size() +
                static_cast<std::size_t>(std::count(utf8_text.begin(), utf8_text.end(), '\n')) + 1);
  // The words already held are copied out before the text is cleared, so repeated calls add up.
  for (const std::uint32_t start : starts_) words.emplace_back(WordAt(start));
  std::size_t begin = 0;
  while (begin < utf8_text.size()) {
    std::size_t end = utf8_text.find('\n', begin);
    if (end == std::string_view::npos) end = utf8_text.size();
    if (std::optional<std::string> word =
            WordOfLine(utf8_text.substr(begin, end - begin), entries)) {
      words.push_back(std::move(*word));
    }
    begin = end + 1;
  }
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  words_.clear();
  // A list read from its compiled form has a nonzero offset here, while the rebuilt text starts
  // with its first word.
  words_at_ = 0;
  starts_.clear();
  for (const std::string& word : words) {
    if (words_.size() + word.size() >= UINT32_MAX) break;  // far beyond any list
    // For "cat" and "dog" the text is "cat\ndog\n" and the starts are 0 and 4.
    starts_.push_back(static_cast<std::uint32_t>(words_.size()));
    words_.append(word).append("\n");
  }
}

bool WordList::Contains(std::string_view word) const {
  const auto found = std::lower_bound(
      starts_.begin(), starts_.end(), word,
      [&](std::uint32_t start, std::string_view wanted) { return WordAt(start) < wanted; });
  // The search gives the first word not less than the wanted one, which may be a different word or
  // the end.
  return found != starts_.end() && WordAt(*found) == word;
}

// A key with a newline in it would never match on reading, since FromCompiled takes the key up to
// the first newline.
std::string WordList::Compiled(std::string_view source_key) const {
  std::string body = std::to_string(starts_.size()) + '\n';
  AppendLineIndex(starts_, body);
  body += Words();
  std::string compiled(kCompiledMark);
  compiled.append(source_key).append("\n");
  compiled.append(text::DigestOf(body)).append("\n");
  return compiled + body;
}

std::optional<WordList> WordList::FromCompiled(std::string compiled_text,
                                               std::string_view source_key) {
  std::string_view compiled = compiled_text;
  if (compiled.substr(0, kCompiledMark.size()) != kCompiledMark) return std::nullopt;
  compiled.remove_prefix(kCompiledMark.size());
  const std::size_t key_end = compiled.find('\n');
  if (key_end == std::string_view::npos || compiled.substr(0, key_end) != source_key) {
    return std::nullopt;
  }
  compiled.remove_prefix(key_end + 1);
  const std::size_t digest_end = compiled.find('\n');
  if (digest_end == std::string_view::npos) return std::nullopt;
  std::string_view body = compiled.substr(digest_end + 1);
  // A body that does not match its digest is refused before its count and index are read.
  if (compiled.substr(0, digest_end) != text::DigestOf(body)) return std::nullopt;
  const std::size_t count_end = body.find('\n');
  if (count_end == std::string_view::npos) return std::nullopt;
  const std::size_t count =
      std::strtoul(std::string(body.substr(0, count_end)).c_str(), nullptr, 10);
  body.remove_prefix(count_end + 1);
  const std::size_t index_size = count * sizeof(std::uint32_t);
  if (index_size > body.size()) return std::nullopt;
  std::optional<std::vector<std::uint32_t>> starts =
      ReadLineIndex(body, count, body.substr(index_size));
  if (!starts) return std::nullopt;
  WordList list;
  list.starts_ = std::move(*starts);
  // The words are the end of the text, kept whole: neither moved nor copied.
  list.words_at_ = compiled_text.size() - body.size() + index_size;
  // The offset is worked out before this move, because the views and the size it rests on belong
  // to compiled_text. With a 100-byte text, 60 bytes from the index on and three words, it is 100
  // - 60 + 12 = 52.
  list.words_ = std::move(compiled_text);
  return list;
}

std::string_view WordList::WordAt(std::uint32_t start) const {
  const std::string_view words = Words();
  return words.substr(start, words.find('\n', start) - start);
}

}  // namespace zuleko::convert
