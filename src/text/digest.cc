#include "text/digest.h"

#include <cstdint>
#include <cstring>

namespace zuleko::text {

std::string DigestOf(std::string_view bytes) {
  // FNV-1a taken eight bytes at a time, then byte by byte for the rest:
  // each step is a bijection of the running value, so a change in any one
  // word of the text always changes the digest.
  constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t hash = kOffsetBasis ^ bytes.size();
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = (hash ^ word) * kPrime;
    hash ^= hash >> 29;
  }
  for (; at < bytes.size(); ++at) hash = (hash ^ static_cast<unsigned char>(bytes[at])) * kPrime;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string digest(16, '0');
  for (std::size_t place = digest.size(); place-- > 0; hash >>= 4) {
    digest[place] = kDigits[hash & 0xf];
  }
  return digest;
}

}  // namespace zuleko::text
