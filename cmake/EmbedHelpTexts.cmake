# Turns the help-text files into a C++ source holding their exact bytes, so
# that tabs, blanks and CR LF reach the program untouched.
# Usage: cmake -DHELP_DIR=<dir> -DOUTPUT=<file.cc> -P EmbedHelpTexts.cmake
set(ids 65287 65288 65289)
set(body "")
foreach(id IN LISTS ids)
  file(READ "${HELP_DIR}/${id}.txt" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR byte_count "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND body "constexpr char kText${id}[] = {${bytes}};\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from resources/help by cmake/EmbedHelpTexts.cmake.
#include \"platform/embedded_help_texts.h\"

namespace zuleko::platform {
namespace {
${body}}  // namespace

std::string_view EmbeddedHelpText(int id) {
  switch (id) {
    case 65287: return std::string_view(kText65287, sizeof kText65287);
    case 65288: return std::string_view(kText65288, sizeof kText65288);
    case 65289: return std::string_view(kText65289, sizeof kText65289);
    default: return {};
  }
}

}  // namespace zuleko::platform
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
