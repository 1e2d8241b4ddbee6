# The Windows packages: a per-user installer, made with NSIS where makensis
# is at hand, and a portable zip, both of the program target zuleko, with the
# Russian dictionary for /smart where the building machine has it.
# scripts/package-windows builds both and reads their paths from
# windows-packages.txt; each target's ZULEKO_PACKAGE_FILE names its file for
# the tests.

# The Russian dictionary that /smart reads (Debian's hunspell-ru, as it is,
# with its licence), where the building machine has it: beside zuleko.exe
# under names that hold "zuleko.", so that "zuleko /prog" passes over them,
# and in both packages. Without it zuleko.exe's /smart converts by its rules
# alone.
set(ZULEKO_DICTIONARY_DIR /usr/share/hunspell CACHE PATH
    "Where ru_RU.dic and ru_RU.aff are (Debian: hunspell-ru)")
set(ZULEKO_DICTIONARY_COPYRIGHT /usr/share/doc/hunspell-ru/copyright CACHE FILEPATH
    "The dictionary's copyright file")
set(dictionary_files "")
if(EXISTS ${ZULEKO_DICTIONARY_DIR}/ru_RU.dic AND EXISTS ${ZULEKO_DICTIONARY_DIR}/ru_RU.aff)
  foreach(kind dic aff)
    configure_file(${ZULEKO_DICTIONARY_DIR}/ru_RU.${kind} ${PROJECT_BINARY_DIR}/zuleko.ru_RU.${kind}
                   COPYONLY)
    list(APPEND dictionary_files zuleko.ru_RU.${kind})
  endforeach()
  # Only the Russian dictionary's part of the copyright file.
  set(dictionary_licence "The Russian dictionary (zuleko.ru_RU.dic, zuleko.ru_RU.aff) is \
Debian's hunspell-ru, unchanged.\n\n")
  if(EXISTS ${ZULEKO_DICTIONARY_COPYRIGHT})
    file(READ ${ZULEKO_DICTIONARY_COPYRIGHT} copyright)
    string(REGEX MATCH "Files: dictionaries/ru_RU/\\*\n([^\n]+\n)+" ru_part "${copyright}")
    string(APPEND dictionary_licence "${ru_part}")
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/zuleko.ru_RU.copyright.txt "${dictionary_licence}")
  list(APPEND dictionary_files zuleko.ru_RU.copyright.txt)
  message(STATUS "zuleko.exe ships the Russian dictionary from ${ZULEKO_DICTIONARY_DIR}")
else()
  message(NOTICE "No Russian dictionary in ${ZULEKO_DICTIONARY_DIR} (Debian: hunspell-ru): "
                 "the Windows packages come without it, and /smart converts by its rules alone.")
endif()
# For the tests under Wine: what lies beside zuleko.exe and goes into the packages.
list(JOIN dictionary_files " " dictionary_names)
set_target_properties(zuleko PROPERTIES ZULEKO_DICTIONARY_FILES "${dictionary_names}")
list(TRANSFORM dictionary_files PREPEND ${PROJECT_BINARY_DIR}/ OUTPUT_VARIABLE dictionary_paths)

# This README as a text a Windows user opens with a double click, in the
# installed folder and in the zip, its name holding "zuleko." too.
set(windows_readme ${PROJECT_BINARY_DIR}/zuleko.README.txt)
add_custom_command(
  OUTPUT ${windows_readme}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/README.md -DOUTPUT=${windows_readme} -P
          ${PROJECT_SOURCE_DIR}/cmake/WindowsTextFile.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/WindowsTextFile.cmake
  COMMENT "Making the README for Windows")

include(${CMAKE_CURRENT_LIST_DIR}/InstallerPictures.cmake)

set(package_stem ${PROJECT_BINARY_DIR}/zuleko-${PROJECT_VERSION})
set(packages "")
set(installer_dictionary "")
set(copy_dictionary "")
if(dictionary_files)
  set(installer_dictionary -DDICTIONARY=${PROJECT_BINARY_DIR}/zuleko.ru_RU)
  set(copy_dictionary COMMAND ${CMAKE_COMMAND} -E copy ${dictionary_paths}
                      ${PROJECT_BINARY_DIR}/portable/)
endif()

find_program(ZULEKO_MAKENSIS makensis)
if(ZULEKO_MAKENSIS)
  set(installer ${package_stem}-setup.exe)
  set(installer_script ${PROJECT_SOURCE_DIR}/resources/windows/installer.nsi)
  set(installer_icon "")
  if(ZULEKO_ICON_ICO)
    set(installer_icon -DICON=${ZULEKO_ICON_ICO})
  endif()
  set(installer_pictures "")
  if(ZULEKO_INSTALLER_WELCOME_BMP)
    set(installer_pictures -DWELCOME_BITMAP=${ZULEKO_INSTALLER_WELCOME_BMP}
                           -DHEADER_BITMAP=${ZULEKO_INSTALLER_HEADER_BMP})
  endif()
  add_custom_command(
    OUTPUT ${installer}
    COMMAND ${ZULEKO_MAKENSIS} -INPUTCHARSET UTF8 -V2 -WX -DVERSION=${PROJECT_VERSION}
            -DPROGRAM=$<TARGET_FILE:zuleko> -DREADME=${windows_readme} -DOUTFILE=${installer}
            ${installer_icon} ${installer_pictures} ${installer_dictionary} ${installer_script}
    DEPENDS zuleko ${installer_script} ${windows_readme} ${ZULEKO_ICON_ICO}
            ${ZULEKO_INSTALLER_WELCOME_BMP} ${ZULEKO_INSTALLER_HEADER_BMP} ${dictionary_paths}
    COMMENT "Making the installer with NSIS")
  add_custom_target(zuleko_installer ALL DEPENDS ${installer})
  set_target_properties(zuleko_installer PROPERTIES ZULEKO_PACKAGE_FILE ${installer})
  list(APPEND packages ${installer})
else()
  message(STATUS "makensis not found: the installer is not made")
endif()

# The papers go in under names that hold "zuleko.", so that "zuleko /prog" in
# the unpacked folder leaves them alone as it leaves the program.
set(portable_zip ${package_stem}-win64.zip)
set(portable_folder ${PROJECT_BINARY_DIR}/portable)
set(portable_files zuleko.exe zuleko.README.txt ${dictionary_files})
set(copy_papers COMMAND ${CMAKE_COMMAND} -E copy ${windows_readme} ${portable_folder}/)
set(papers ${windows_readme})
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
  list(APPEND portable_files zuleko.LICENSE.txt)
  list(APPEND copy_papers COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE
       ${portable_folder}/zuleko.LICENSE.txt)
  list(APPEND papers ${PROJECT_SOURCE_DIR}/LICENSE)
endif()
add_custom_command(
  OUTPUT ${portable_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${portable_folder} ${portable_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${portable_folder}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:zuleko> ${portable_folder}/zuleko.exe
  ${copy_papers}
  ${copy_dictionary}
  COMMAND ${CMAKE_COMMAND} -E chdir ${portable_folder} ${CMAKE_COMMAND} -E tar cf ${portable_zip}
          --format=zip -- ${portable_files}
  DEPENDS zuleko ${papers} ${dictionary_paths}
  COMMENT "Making the portable zip")
add_custom_target(zuleko_portable_zip ALL DEPENDS ${portable_zip})
set_target_properties(zuleko_portable_zip PROPERTIES ZULEKO_PACKAGE_FILE ${portable_zip})
list(APPEND packages ${portable_zip})

list(JOIN packages "\n" package_lines)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/windows-packages.txt CONTENT "${package_lines}\n")
