// The names a folder lists, one after another in one buffer: a folder of a
// hundred thousand files is listed in two blocks of memory, not a string
// for each name.
#ifndef ZULEKO_PLATFORM_NAME_LIST_H_
#define ZULEKO_PLATFORM_NAME_LIST_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zuleko::platform {

class NameList {
 public:
  // Makes room for `names` more names of `bytes` bytes in all.
  void Reserve(std::size_t names, std::size_t bytes) {
    ends_.reserve(ends_.size() + names);
    bytes_.reserve(bytes_.size() + bytes);
  }
  void Add(std::string_view name) {
    bytes_.append(name);
    ends_.push_back(bytes_.size());
  }

  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // A view of the name, valid while the list lives and is not added to.
  std::string_view operator[](std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
    return std::string_view(bytes_).substr(begin, ends_[index] - begin);
  }
  // The bytes of every name together.
  std::size_t ByteCount() const { return bytes_.size(); }

  class Iterator {
   public:
    Iterator(const NameList& list, std::size_t index) : list_(&list), index_(index) {}
    std::string_view operator*() const { return (*list_)[index_]; }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return index_ != other.index_; }

   private:
    const NameList* list_;
    std::size_t index_;
  };
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, size()); }

 private:
  std::string bytes_;              // every name, one after another
  std::vector<std::size_t> ends_;  // where each name ends in bytes_
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_NAME_LIST_H_
