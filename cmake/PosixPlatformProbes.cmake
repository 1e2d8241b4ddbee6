# The POSIX platform prefers two Linux calls and falls back at run time where a
# file system refuses them: renameat2 with RENAME_NOREPLACE (else link and
# unlink, else claiming the new name and renaming over the claim) and
# O_TMPFILE (else a named hidden temporary file). Probing for them here lets
# the same platform build on another POSIX system, with the fallbacks only.
# Sets ZULEKO_POSIX_FEATURES: compile definitions for the platform library.
include(CheckCXXSourceCompiles)

check_cxx_source_compiles([[
#include <fcntl.h>
#include <cstdio>
int main() { return renameat2(AT_FDCWD, "a", AT_FDCWD, "b", RENAME_NOREPLACE); }
]] ZULEKO_HAVE_RENAMEAT2)

check_cxx_source_compiles([[
#include <fcntl.h>
int main() { return open(".", O_TMPFILE | O_WRONLY, 0600); }
]] ZULEKO_HAVE_O_TMPFILE)

set(ZULEKO_POSIX_FEATURES ZULEKO_HAVE_RENAMEAT2=$<BOOL:${ZULEKO_HAVE_RENAMEAT2}>
                          ZULEKO_HAVE_O_TMPFILE=$<BOOL:${ZULEKO_HAVE_O_TMPFILE}>)
if(NOT ZULEKO_HAVE_RENAMEAT2 OR NOT ZULEKO_HAVE_O_TMPFILE)
  message(STATUS "POSIX platform: no renameat2 or O_TMPFILE here; moves and saves use the "
                 "portable fallbacks (link and unlink or a claimed name, a named temporary file)")
else()
  message(STATUS "POSIX platform: renameat2 and O_TMPFILE found; the portable fallbacks "
                 "stay for file systems that refuse them")
endif()
