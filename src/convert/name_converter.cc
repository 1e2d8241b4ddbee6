#include "convert/name_converter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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

  // A run of `count` bytes, none of them a soft sign, 16 at a time: the
  // bytes behind the run are written too, and may be written again, so both
  // sides must have room for 16 bytes more.
  void PutPlainRun(const unsigned char* run, std::size_t count) {
    char* const end = out_ + count;
    do {
      std::memcpy(out_, run, 16);
      out_ += 16;
      run += 16;
    } while (out_ < end);
    out_ = end;
  }

  void Put(const std::string& bytes) {
    for (const char c : bytes) Put(static_cast<unsigned char>(c));
  }

  char* end() const { return out_; }

 private:
  char* out_;
  char* after_lone_soft_sign_ = nullptr;
};

// Room for one conversion: on the stack for a path of usual length, else on
// the heap. The runs of plain bytes are copied 16 bytes at a time, whatever
// their length, so both the mapped stem and the output have 16 bytes more.
class Scratch {
 public:
  static constexpr std::size_t kSlack = 16;

  Scratch(std::size_t stem_end, std::size_t most_out)
      : words_((stem_end + 63) / 64), mapped_size_(stem_end + kSlack) {
    const std::size_t bytes = words_ * 8 + mapped_size_ + most_out + kSlack;
    if (bytes > held_.size() * 8) spilled_.resize((bytes + 7) / 8);
    base_ = spilled_.empty() ? held_.data() : spilled_.data();
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  // One bit for each byte of the stem: whether it is marked.
  std::uint64_t* marked() { return base_; }
  std::size_t words() const { return words_; }
  // Every byte of the stem through the byte map.
  unsigned char* mapped() { return reinterpret_cast<unsigned char*>(base_ + words_); }
  char* out() { return reinterpret_cast<char*>(mapped() + mapped_size_); }

 private:
  std::size_t words_;
  std::size_t mapped_size_;
  std::array<std::uint64_t, 192> held_;
  std::vector<std::uint64_t> spilled_;
  std::uint64_t* base_;
};

// Where the lowest bit set in `bits` (not 0) stands: one instruction with GCC
// and Clang, which build this program.
std::size_t LowestSetBit(std::uint64_t bits) {
  return static_cast<std::size_t>(__builtin_ctzll(bits));
}

// The marks of the stem's last byte, where no key starts: its own only.
unsigned LastByteMark(unsigned char byte, const PreparedTable& table) {
  const unsigned char alone[] = {byte, 0};
  return table.pair_marks[PairIndex(alone)] & kFirstByteMarks;
}

// Maps every byte of the stem, and marks those where a key may start, the
// path prefix may end, or a soft sign comes from: one pass without branches,
// so that the many bytes where nothing happens cost no mispredicted jump. No
// key starts at the stem's last byte, so only its own marks count there.
void MapAndMark(const unsigned char* bytes, std::size_t stem_end, const PreparedTable& table,
                Scratch& scratch) {
  std::uint64_t* const marked = scratch.marked();
  unsigned char* const mapped = scratch.mapped();
  for (std::size_t word = 0; word < scratch.words(); ++word) marked[word] = 0;
  if (stem_end == 0) return;
  const std::size_t last = stem_end - 1;
  for (std::size_t word = 0; word * 64 < last; ++word) {
    // Backwards within the word, so that each mark shifts in at the bottom.
    const std::size_t begin = word * 64;
    std::uint64_t bits = 0;
    const auto map_and_mark = [&](std::size_t at) {
      bits = bits << 1 | (table.pair_marks[PairIndex(bytes + at)] & kMarked);
      mapped[at] = table.byte_map[bytes[at]];
    };
    std::size_t at = std::min(begin + 64, last);
    for (; at >= begin + 2; at -= 2) {  // two a round, for fewer rounds
      map_and_mark(at - 1);
      map_and_mark(at - 2);
    }
    if (at > begin) map_and_mark(begin);
    marked[word] = bits;
  }
  marked[last / 64] |= std::uint64_t{LastByteMark(bytes[last], table) & kMarked} << (last % 64);
  mapped[last] = table.byte_map[bytes[last]];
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

// Two passes over the path up to its extension: one maps every byte and
// marks the few places where more may happen, the other writes the runs of
// plain bytes between them and looks closer at each marked place. A
// delimiter starts the stem again behind it; the path prefix is put back as
// it was at the end.
std::string ConvertFileName(std::string_view path, bool no_dic, const text::PathSyntax& syntax) {
  std::string converted;
  ConvertFileName(path, no_dic, syntax, converted);
  return converted;
}

void ConvertFileName(std::string_view path, bool no_dic, const text::PathSyntax& syntax,
                     std::string& out) {
  const PreparedTable& table = PreparedTransliterationTable();
  const auto* bytes = reinterpret_cast<const unsigned char*>(path.data());
  const std::size_t stem_end = ExtensionBegin(path, syntax, table);

  // Each replacement stands for a key of two bytes at least.
  Scratch scratch(stem_end, path.size() + path.size() / 2 * table.longest_growth);
  MapAndMark(bytes, stem_end, table, scratch);
  const unsigned char* const mapped = scratch.mapped();
  char* const buffer = scratch.out();

  std::size_t stem_begin = 0;
  StemWriter stem(buffer);
  KeyMatches group;
  std::size_t at = 0;  // what comes before is written
  for (std::size_t word = 0; word < scratch.words(); ++word) {
    for (std::uint64_t bits = scratch.marked()[word]; bits != 0; bits &= bits - 1) {
      const std::size_t marked = word * 64 + LowestSetBit(bits);
      if (marked < at) continue;  // within a key already replaced
      stem.PutPlainRun(mapped + at, marked - at);
      at = marked;
      const unsigned mark = at + 1 < stem_end ? table.pair_marks[PairIndex(bytes + at)]
                                              : LastByteMark(bytes[at], table);
      if ((mark & kMayEndPrefix) && syntax.IsDelimiter(path[at])) {
        stem_begin = ++at;
        stem = StemWriter(buffer + stem_begin);
        continue;
      }
      const unsigned rule_list = mark >> kRuleListShift;
      if (rule_list == 0) {  // a soft sign
        stem.Put(mapped[at++]);
        continue;
      }
      if (const LoneMatch lone = FindLoneMatch(path, at, rule_list, stem_end, no_dic, table);
          lone.decided) {
        if (lone.rule == nullptr) {
          stem.Put(mapped[at++]);
        } else {
          stem.Put(lone.rule->replacement);
          at += lone.rule->size;
        }
        continue;
      }
      const std::size_t group_end = FindMatchGroup(path, at, stem_end, no_dic, table, group);
      if (group_end == at) {
        stem.Put(mapped[at++]);
      } else {
        stem = PutGroup(bytes, at, group_end, group, table, stem);
        at = group_end;
      }
    }
  }
  stem.PutPlainRun(mapped + at, stem_end - at);

  // The prefix and the extension as they were (std::copy: either may be empty).
  std::copy(path.begin(), path.begin() + stem_begin, buffer);
  std::copy(path.begin() + stem_end, path.end(), stem.end());
  out.assign(buffer, static_cast<std::size_t>(stem.end() - buffer) + path.size() - stem_end);
}

std::string ConvertFolderName(std::string_view name, bool no_dic, const text::PathSyntax& syntax) {
  // A final dot makes an empty extension, so that the whole name is the stem.
  std::string converted = ConvertFileName(std::string(name) + ".", no_dic, syntax);
  converted.pop_back();
  return converted;
}

}  // namespace zuleko::convert
