// Cutting any text into lines: no line holds CR, LF or NUL, and the list's
// text form cut again gives the same lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "list/pair_line.h"
#include "list/renaming_list.h"
#include "tests/fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zuleko::list::RenamingList list;
  list.SetListText(text);
  for (std::size_t i = 0; i < list.LineCount(); ++i) {
    const std::string_view line = list.LineAt(i);
    ZULEKO_CHECK(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
    // The two parts and the separator never hold more than the line.
    ZULEKO_CHECK(zuleko::list::OldPartOf(list.LineAt(i)).size() +
                     zuleko::list::NewPartOf(list.LineAt(i)).size() <=
                 line.size());
  }
  const std::string form = list.ListText();
  zuleko::list::RenamingList again;
  again.SetListText(form);
  ZULEKO_CHECK(again.LineCount() == list.LineCount());
  for (std::size_t i = 0; i < list.LineCount(); ++i)
    ZULEKO_CHECK(again.LineAt(i) == list.LineAt(i));
  ZULEKO_CHECK(again.ListText() == form);
  return 0;
}
