/*
 * Tests a single word in three independent ways, with no state kept between calls. Tags and
 * extensions are looked up in constant sorted arrays through one shared search. A Roman number is
 * read into a value and spelled again, and passes only if the spelling comes back the same.
 */
#include "convert/kept_latin.h"

#include <algorithm>
#include <array>
#include <string>

#include "text/text_ops.h"

namespace zuleko::convert {
namespace {

// Sorted, small letters.
constexpr std::array kReleaseTags = {
    "aac",    "ac3",      "acoustic",   "avc",       "bdrip",    "bluray", "bonus",        "brrip",
    "camrip", "cover",    "deluxe",     "divx",      "dts",      "dvd",    "dvd5",         "dvd9",
    "dvdrip", "dvdscr",   "edit",       "edition",   "extended", "feat",   "flac",         "ft",
    "hd",     "hdr",      "hdrip",      "hdtv",      "hevc",     "hq",     "instrumental", "intro",
    "kbps",   "live",     "lossless",   "mix",       "mp3",      "ogg",    "ost",          "outro",
    "proper", "remaster", "remastered", "remix",     "repack",   "rip",    "satrip",       "single",
    "tvrip",  "uhd",      "uncut",      "unplugged", "version",  "vinyl",  "web",          "webdl",
    "webrip", "xvid",
};

// Needs the same order and small letters as the tags, since the search halves the array and would
// miss an entry out of place. Digits sort before letters, so "7z" stands first.
constexpr std::array kExtensions = {
    "7z",  "aac",  "ape",  "avi",  "bak",  "bmp", "csv",  "djvu", "doc",  "docx", "epub",
    "fb2", "flac", "gif",  "gz",   "heic", "htm", "html", "iso",  "jpeg", "jpg",  "json",
    "m4a", "mkv",  "mov",  "mp3",  "mp4",  "odp", "ods",  "odt",  "ogg",  "old",  "opus",
    "pdf", "png",  "ppt",  "pptx", "rar",  "rtf", "sql",  "svg",  "tar",  "tif",  "tiff",
    "txt", "wav",  "webm", "webp", "wma",  "wmv", "xls",  "xlsx", "xml",  "xz",   "zip",
};

template <std::size_t kSize>
bool IsListed(const std::array<const char*, kSize>& sorted, std::string_view word) {
  const std::string small = text::AsciiLowerCase(word);
  return std::binary_search(sorted.begin(), sorted.end(), small,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

// Zero marks a letter that is refused. D and M are among these, so "CD" is no number, and so are
// small letters.
int RomanValue(char c) {
  switch (c) {
    case 'I':
      return 1;
    case 'V':
      return 5;
    case 'X':
      return 10;
    case 'L':
      return 50;
    case 'C':
      return 100;
    default:
      return 0;
  }
}

}  // namespace

bool IsReleaseTag(std::string_view word) { return IsListed(kReleaseTags, word); }

bool IsKnownExtension(std::string_view word) { return IsListed(kExtensions, word); }

bool IsRomanNumber(std::string_view word) {
  // A lone "I" or "C" would pass the check below.
  if (word.size() < 2) return false;
  // Read the number, then write it again: only the rules' own spelling
  // (XIV, not XIIII) is taken for a number.
  int value = 0;
  for (std::size_t at = 0; at < word.size(); ++at) {
    const int digit = RomanValue(word[at]);
    if (digit == 0) return false;
    // Past the end the next digit counts as 0, so the last one is added.
    const int next = at + 1 < word.size() ? RomanValue(word[at + 1]) : 0;
    value += digit < next ? -digit : digit;
  }
  // CCCC adds up to 400 and stops here; below that, at most three C are written.
  if (value <= 0 || value >= 400) return false;
  // Must run from large to small with the pairs in between, so that 9 becomes IX and not VIIII.
  static constexpr std::array<std::pair<int, const char*>, 9> kParts = {{{100, "C"},
                                                                         {90, "XC"},
                                                                         {50, "L"},
                                                                         {40, "XL"},
                                                                         {10, "X"},
                                                                         {9, "IX"},
                                                                         {5, "V"},
                                                                         {4, "IV"},
                                                                         {1, "I"}}};
  std::string written;
  for (const auto& [part_value, letters] : kParts) {
    while (value >= part_value) {
      written += letters;
      value -= part_value;
    }
  }
  // IIX reads as 10 but is written X, and XXL reads as 50 but is written L, so both are refused.
  return written == word;
}

}  // namespace zuleko::convert
