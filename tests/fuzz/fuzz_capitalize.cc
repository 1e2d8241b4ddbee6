// The capitalisation pass on any list: the number and order of the lines and
// every old part stay, and new parts change in letter case only.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "convert/capitalization.h"
#include "list/pair_line.h"
#include "tests/fuzz/check.h"
#include "text/cp1251.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const zuleko::text::PathSyntax syntax =
      (data[0] & 1) != 0 ? zuleko::text::PathSyntax::Windows() : zuleko::text::PathSyntax::Posix();
  zuleko::list::RenamingList list;
  list.SetListText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  const zuleko::list::RenamingList before = list;

  zuleko::convert::CapitalizeNewNames(list, syntax);
  ZULEKO_CHECK(list.LineCount() == before.LineCount());
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    ZULEKO_CHECK(zuleko::list::OldPartOf(list.LineAt(i)) ==
                 zuleko::list::OldPartOf(before.LineAt(i)));
    const std::string now(zuleko::list::NewPartOf(list.LineAt(i)));
    const std::string was(zuleko::list::NewPartOf(before.LineAt(i)));
    ZULEKO_CHECK(syntax.PathPrefix(now) == syntax.PathPrefix(was));
    ZULEKO_CHECK(zuleko::text::LowerCase(now) == zuleko::text::LowerCase(was));
  }
  return 0;
}
