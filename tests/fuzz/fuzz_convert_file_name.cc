// The name converters on any path, under either path syntax: the table with
// and without its dictionary rows, and the smart converter with and without a
// lexicon. The path prefix and the extension come back unchanged, and no
// character that would break a pair line is brought in.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "convert/name_converter.h"
#include "convert/smart_converter.h"
#include "tests/fuzz/check.h"
#include "tests/support/small_lexicon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool windows = (data[0] & 1) != 0;
  const bool no_dic = (data[0] & 2) != 0;
  const bool smart = (data[0] & 4) != 0;
  const bool with_lexicon = (data[0] & 8) != 0;
  const std::string_view path(reinterpret_cast<const char*>(data) + 1, size - 1);
  const zuleko::text::PathSyntax syntax =
      windows ? zuleko::text::PathSyntax::Windows() : zuleko::text::PathSyntax::Posix();

  static const zuleko::convert::Lexicon lexicon = *zuleko::convert::Lexicon::FromHunspell(
      zuleko::testing::kSmallDic, zuleko::testing::kSmallAff);
  zuleko::convert::SmartConverter smart_converter(with_lexicon ? &lexicon : nullptr);
  const std::string converted = smart ? smart_converter.ConvertFileName(path, syntax)
                                      : zuleko::convert::ConvertFileName(path, no_dic, syntax);
  ZULEKO_CHECK(syntax.PathPrefix(converted) == syntax.PathPrefix(path));
  ZULEKO_CHECK(syntax.Extension(syntax.FileNamePart(converted)) ==
               syntax.Extension(syntax.FileNamePart(path)));
  // A pair line trusts the converter to bring in no separator or line break.
  constexpr std::string_view kLineBreakers("=\r\n\0", 4);
  if (path.find_first_of(kLineBreakers) == std::string_view::npos) {
    ZULEKO_CHECK(converted.find_first_of(kLineBreakers) == std::string::npos);
  }
  return 0;
}
