// A short fingerprint of a text (64 bits after FNV-1a, as 16 hexadecimal
// digits): enough to tell one version of a file from another, or a file
// from a damaged copy of it. Not meant to stand against someone who forges
// a file on purpose.
#ifndef ZULEKO_TEXT_DIGEST_H_
#define ZULEKO_TEXT_DIGEST_H_

#include <string>
#include <string_view>

namespace zuleko::text {

std::string DigestOf(std::string_view bytes);

}  // namespace zuleko::text

#endif  // ZULEKO_TEXT_DIGEST_H_
