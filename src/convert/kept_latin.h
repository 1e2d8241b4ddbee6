// The Latin in a name that is no transliteration of Russian and stays as
// written under /smart: release and format tags, Roman numbers, file-type
// extensions.
#ifndef ZULEKO_CONVERT_KEPT_LATIN_H_
#define ZULEKO_CONVERT_KEPT_LATIN_H_

#include <string_view>

namespace zuleko::convert {

// A tag of a release or a recording (HD, WEBRip, feat, remix, Edition...),
// in any letter case.
bool IsReleaseTag(std::string_view word);

// A Roman number of two letters or more, in capitals (II, XIV, XIX), that
// is written by the rules (not IIII, not VV).
bool IsRomanNumber(std::string_view word);

// A file type's extension, without its dot, in any letter case (pdf, tar,
// jpg): one that stands before the last extension (.tar.gz) stays Latin.
bool IsKnownExtension(std::string_view word);

}  // namespace zuleko::convert

#endif  // ZULEKO_CONVERT_KEPT_LATIN_H_
