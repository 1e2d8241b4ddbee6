# Run by `cmake --install`: installs the desktop entries, the Dolphin service
# menus, the Nautilus scripts, the helper that gives an undo file back and the
# MIME type of undo files, each naming the installed programs by their full
# paths, so that they work whether or not those folders are on the desktop's
# PATH.
# Expects ZULEKO_DESKTOP_SOURCE (the templates), ZULEKO_DESKTOP_STAGING (a
# folder of the build to fill them in) and ZULEKO_INSTALL_BINDIR,
# ZULEKO_INSTALL_LIBEXECDIR and ZULEKO_INSTALL_DATADIR (GNUInstallDirs: each
# relative to the prefix, or absolute).

function(full_install_path result folder)
  if(IS_ABSOLUTE "${folder}")
    set(${result} "${folder}" PARENT_SCOPE)
  else()
    set(${result} "${CMAKE_INSTALL_PREFIX}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

full_install_path(bindir "${ZULEKO_INSTALL_BINDIR}")
full_install_path(libexecdir "${ZULEKO_INSTALL_LIBEXECDIR}")
full_install_path(datadir "${ZULEKO_INSTALL_DATADIR}")

# For a shell: in single quotes, each single quote written as '\''.
function(shell_quoted result text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${result} "'${text}'" PARENT_SCOPE)
endfunction()

# For the Exec key of a desktop file: in double quotes with ", `, $ and \
# escaped by a backslash; then, as the key's value is itself an escaped
# string, every backslash doubled again, and % doubled.
function(desktop_exec_quoted result text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "`" "\\`" text "${text}")
  string(REPLACE "$" "\\$" text "${text}")
  set(text "\"${text}\"")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "%" "%%" text "${text}")
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(program "${bindir}/zuleko")
set(give_back "${libexecdir}/zuleko/give-back-old-names")
if(program MATCHES "[\n\r]" OR give_back MATCHES "[\n\r]")
  message(FATAL_ERROR "The install folders must not hold a line break")
endif()
shell_quoted(ZULEKO_SHELL_PROGRAM "${program}")
shell_quoted(ZULEKO_SHELL_GIVE_BACK "${give_back}")
desktop_exec_quoted(ZULEKO_DESKTOP_EXEC "${program}")
desktop_exec_quoted(ZULEKO_DESKTOP_GIVE_BACK_EXEC "${give_back}")

set(source "${ZULEKO_DESKTOP_SOURCE}")
set(staging "${ZULEKO_DESKTOP_STAGING}")
configure_file("${source}/zuleko.desktop.in" "${staging}/applications/zuleko.desktop" @ONLY)
configure_file("${source}/zuleko-give-back.desktop.in"
               "${staging}/applications/zuleko-give-back.desktop" @ONLY)
configure_file("${source}/zuleko-smart.desktop.in" "${staging}/applications/zuleko-smart.desktop"
               @ONLY)
configure_file("${source}/zuleko-servicemenu.desktop.in" "${staging}/servicemenus/zuleko.desktop"
               @ONLY)
configure_file("${source}/zuleko-give-back-servicemenu.desktop.in"
               "${staging}/servicemenus/zuleko-give-back.desktop" @ONLY)
configure_file("${source}/nautilus-script.in" "${staging}/scripts/ZuLeKo" @ONLY)
configure_file("${source}/nautilus-smart-script.in" "${staging}/scripts/ZuLeKo - по словарю" @ONLY)
configure_file("${source}/nautilus-give-back-script.in" "${staging}/scripts/Вернуть старые имена"
               @ONLY)
configure_file("${source}/give-back-old-names.in" "${staging}/libexec/give-back-old-names" @ONLY)

# Staged for a package (DESTDIR set), everything goes to the system folders,
# where the system does some of the work below.
if("$ENV{DESTDIR}" STREQUAL "")
  set(staged_for_a_package FALSE)
else()
  set(staged_for_a_package TRUE)
endif()

file(INSTALL DESTINATION "${libexecdir}/zuleko" TYPE PROGRAM
     FILES "${staging}/libexec/give-back-old-names")
file(INSTALL DESTINATION "${datadir}/applications" TYPE FILE
     FILES "${staging}/applications/zuleko.desktop"
           "${staging}/applications/zuleko-smart.desktop"
           "${staging}/applications/zuleko-give-back.desktop")
# Dolphin runs a service menu outside the system folders only when it is
# executable; in them it needs no such mark (and Debian wants none).
if(staged_for_a_package)
  set(service_menu_type FILE)
else()
  set(service_menu_type PROGRAM)
endif()
file(INSTALL DESTINATION "${datadir}/kio/servicemenus" TYPE ${service_menu_type}
     FILES "${staging}/servicemenus/zuleko.desktop"
           "${staging}/servicemenus/zuleko-give-back.desktop")
# Under the prefix ~/.local this is the very folder Nautilus reads its
# scripts from.
file(INSTALL DESTINATION "${datadir}/nautilus/scripts" TYPE PROGRAM
     FILES "${staging}/scripts/ZuLeKo" "${staging}/scripts/ZuLeKo - по словарю"
           "${staging}/scripts/Вернуть старые имена")
# The undo file's own MIME type, so that Dolphin offers its action on that
# file alone.
file(INSTALL DESTINATION "${datadir}/mime/packages" TYPE FILE
     FILES "${source}/zuleko-mime.xml" RENAME zuleko.xml)

# A MIME type counts only once the folder's database is rebuilt. A package
# leaves that to the system (shared-mime-info rebuilds it when a package
# brings a new type), so it is done here only for a direct install.
if(NOT staged_for_a_package)
  find_program(update_mime_database update-mime-database)
  if(update_mime_database)
    execute_process(COMMAND "${update_mime_database}" "${datadir}/mime" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(WARNING "update-mime-database ${datadir}/mime failed: Dolphin may not offer "
                      "\"Вернуть старые имена\" on undo files until it is run")
    endif()
  else()
    message(STATUS "update-mime-database not found: run it on ${datadir}/mime so that Dolphin "
                   "offers \"Вернуть старые имена\" on undo files")
  endif()
endif()
