// Where the table's keys stand in a file name, and which of them the rows
// replace. The rows are applied one after another, each replacing its key
// wherever it stands; a replacement never makes a new match and no later key
// matches across one (the prepared table makes sure of both), so every match
// the rows replace stands in the name as it was given. Finding all of them in
// one scan and deciding between those that overlap gives what applying the
// rows one by one gives.
#ifndef ZULEKO_CONVERT_KEY_MATCHES_H_
#define ZULEKO_CONVERT_KEY_MATCHES_H_

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "convert/prepared_table.h"
#include "text/path_syntax.h"

namespace zuleko::convert {

struct KeyMatch {
  std::size_t begin;  // positions in the path
  std::size_t end;
  const KeyRule* rule;
  bool replaced;
};

// The matches in one name: a typical name has a handful, held in place; only
// a long name full of keys needs the heap.
class KeyMatches {
 public:
  KeyMatches() = default;
  KeyMatches(const KeyMatches&) = delete;
  KeyMatches& operator=(const KeyMatches&) = delete;

  void Add(const KeyMatch& match) {
    if (size_ == capacity_) Grow();
    data_[size_++] = match;
  }
  KeyMatch* begin() { return data_; }
  KeyMatch* end() { return data_ + size_; }
  std::size_t size() const { return size_; }

 private:
  void Grow();

  std::array<KeyMatch, 24> held_;
  std::vector<KeyMatch> spilled_;
  KeyMatch* data_ = held_.data();
  std::size_t size_ = 0;
  std::size_t capacity_ = held_.size();
};

// Scans the file name's stem, which ends at `stem_end` and starts behind the
// path prefix, and adds every match of every rule's key that lies wholly in
// it (no dictionary rule under `no_dic`), ordered by where they begin, none
// of them yet replaced. Returns where the stem begins.
std::size_t FindKeyMatches(std::string_view path, std::size_t stem_end, bool no_dic,
                           const text::PathSyntax& syntax, KeyMatches& matches);

// Marks the matches that the rows replace, given all matches ordered by
// where they begin. Those marked do not overlap.
void MarkReplacedMatches(KeyMatches& matches);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_KEY_MATCHES_H_
