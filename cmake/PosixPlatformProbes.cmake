# The POSIX platform prefers two Linux calls and falls back at run time where a
# file system refuses them: renameat2 with RENAME_NOREPLACE (else link and
# unlink, else claiming the new name and renaming over the claim). Probing
# for it here lets the same platform build on another POSIX system, with the
# fallbacks only.
# Sets ZULEKO_POSIX_FEATURES: compile definitions for the platform library.
include(CheckCXXSourceCompiles)

check_cxx_source_compiles([[
#include <fcntl.h>
#include <cstdio>
int main() { return renameat2(AT_FDCWD, "a", AT_FDCWD, "b", RENAME_NOREPLACE); }
]] ZULEKO_HAVE_RENAMEAT2)

set(ZULEKO_POSIX_FEATURES ZULEKO_HAVE_RENAMEAT2=$<BOOL:${ZULEKO_HAVE_RENAMEAT2}>)
if(NOT ZULEKO_HAVE_RENAMEAT2)
  message(STATUS "POSIX platform: no renameat2 here; moves use the portable fallbacks "
                 "(link and unlink, or a claimed name)")
else()
  message(STATUS "POSIX platform: renameat2 found; the portable fallbacks stay for file "
                 "systems that refuse it")
endif()
