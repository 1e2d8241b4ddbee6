# Turns the help-text files (UTF-8) into a resource script whose string table
# holds them under their identifiers, so that the Windows program shows the
# very texts the other builds embed. The script is read as UTF-8; tabs, CR
# and LF become escapes and a double quote is doubled, as resource strings
# want them.
# Usage: cmake -DHELP_DIR=<dir> -DHELP_IDS=<id;id;...> -DVERSION=<x.y>
#              -DOUTPUT=<file.rc> -P MakeHelpStringTable.cmake
include(${CMAKE_CURRENT_LIST_DIR}/HelpTextBytes.cmake)
set(entries "")
foreach(id IN LISTS HELP_IDS)
  help_text_bytes(${id} bytes)
  set(content "")
  foreach(byte IN LISTS bytes)
    if(byte STREQUAL "09")
      string(APPEND content "\\t")
    elseif(byte STREQUAL "0d")
      string(APPEND content "\\r")
    elseif(byte STREQUAL "0a")
      string(APPEND content "\\n")
    elseif(byte STREQUAL "22")
      string(APPEND content "\"\"")
    elseif(byte STREQUAL "5c")
      string(APPEND content "\\\\")
    else()
      math(EXPR code "0x${byte}")
      if(code LESS 32)
        message(FATAL_ERROR "${id}.txt holds the control byte 0x${byte}")
      endif()
      string(ASCII ${code} character)
      string(APPEND content "${character}")
    endif()
  endforeach()
  string(APPEND entries "  ${id}, \"${content}\"\n")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from resources/help by cmake/MakeHelpStringTable.cmake.
#pragma code_page(65001)
STRINGTABLE
BEGIN
${entries}END
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
