# Turns the help-text files into a C++ source holding their exact bytes, so
# that tabs, blanks and CR LF reach the program untouched.
# Usage: cmake -DHELP_DIR=<dir> -DHELP_IDS=<id;id;...> -DVERSION=<x.y>
#              -DOUTPUT=<file.cc> -P EmbedHelpTexts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HelpTextBytes.cmake)
set(body "")
set(cases "")
foreach(id IN LISTS HELP_IDS)
  help_text_bytes(${id} bytes)
  list(TRANSFORM bytes PREPEND "'\\x")
  list(TRANSFORM bytes APPEND "'")
  string(REPLACE ";" "," bytes "${bytes}")
  string(APPEND body "constexpr char kText${id}[] = {${bytes}};\n")
  string(APPEND cases "    case ${id}: return std::string_view(kText${id}, sizeof kText${id});\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from resources/help by cmake/EmbedHelpTexts.cmake.
#include \"platform/embedded_help_texts.h\"

namespace zuleko::platform {
namespace {
${body}}  // namespace

std::string_view EmbeddedHelpText(int id) {
  switch (id) {
${cases}    default: return {};
  }
}

}  // namespace zuleko::platform
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
