# Shared by the help-text generators: the exact bytes of one help file, as a
# list of two-digit hex codes, with the version placeholder filled in. The
# files are read as hex because a text read drops CR; the placeholder is
# replaced byte by byte so that it can never match across two characters.
# Defines help_text_bytes(<id> <out-variable>), reading HELP_DIR and VERSION;
# HELP_IDS arrives separated by commas.
string(REPLACE "," ";" HELP_IDS "${HELP_IDS}")
cmake_policy(VERSION 3.20)
set(ZULEKO_VERSION_PLACEHOLDER "@VERSION@")

function(help_text_bytes id out)
  file(READ "${HELP_DIR}/${id}.txt" hex HEX)
  string(REGEX MATCHALL ".." bytes "${hex}")
  string(HEX "${ZULEKO_VERSION_PLACEHOLDER}" placeholder_hex)
  string(REGEX MATCHALL ".." placeholder "${placeholder_hex}")
  string(HEX "${VERSION}" version_hex)
  string(REGEX MATCHALL ".." version "${version_hex}")
  string(REPLACE ";" "," joined "${bytes}")
  string(REPLACE ";" "," placeholder "${placeholder}")
  string(REPLACE ";" "," version "${version}")
  string(REPLACE ",${placeholder}," ",${version}," joined ",${joined},")
  string(REGEX REPLACE "^,|,$" "" joined "${joined}")
  string(REPLACE "," ";" joined "${joined}")
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()
