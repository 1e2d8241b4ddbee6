# Run by `cmake --install`: installs the desktop entry, the Dolphin service
# menu and the Nautilus script with the full path of the installed program,
# so that they work whether or not <prefix>/bin is on the desktop's PATH.
# Expects ZULEKO_DESKTOP_SOURCE (the templates) and ZULEKO_DESKTOP_STAGING (a
# folder of the build to fill them in).

set(program "${CMAKE_INSTALL_PREFIX}/bin/zuleko")
if(program MATCHES "[\n\r]")
  message(FATAL_ERROR "The install prefix must not hold a line break")
endif()

# For a shell: in single quotes, each single quote written as '\''.
string(REPLACE "'" "'\\''" shell_program "${program}")
set(ZULEKO_SHELL_PROGRAM "'${shell_program}'")

# For the Exec key of a desktop file: in double quotes with ", `, $ and \
# escaped by a backslash; then, as the key's value is itself an escaped
# string, every backslash doubled again, and % doubled.
set(exec_program "${program}")
string(REPLACE "\\" "\\\\" exec_program "${exec_program}")
string(REPLACE "\"" "\\\"" exec_program "${exec_program}")
string(REPLACE "`" "\\`" exec_program "${exec_program}")
string(REPLACE "$" "\\$" exec_program "${exec_program}")
set(exec_program "\"${exec_program}\"")
string(REPLACE "\\" "\\\\" exec_program "${exec_program}")
string(REPLACE "%" "%%" exec_program "${exec_program}")
set(ZULEKO_DESKTOP_EXEC "${exec_program}")

set(staging "${ZULEKO_DESKTOP_STAGING}")
configure_file("${ZULEKO_DESKTOP_SOURCE}/zuleko.desktop.in" "${staging}/applications/zuleko.desktop"
               @ONLY)
configure_file("${ZULEKO_DESKTOP_SOURCE}/zuleko-servicemenu.desktop.in"
               "${staging}/servicemenus/zuleko.desktop" @ONLY)
configure_file("${ZULEKO_DESKTOP_SOURCE}/nautilus-script.in" "${staging}/scripts/ZuLeKo" @ONLY)

file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${staging}/applications/zuleko.desktop")
# Dolphin runs a service menu outside the system folders only when it is
# executable.
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/kio/servicemenus" TYPE PROGRAM
     FILES "${staging}/servicemenus/zuleko.desktop")
# Under the prefix ~/.local this is the very folder Nautilus reads its
# scripts from.
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/nautilus/scripts" TYPE PROGRAM
     FILES "${staging}/scripts/ZuLeKo")
