# The Windows packages: a per-user installer, made with NSIS where makensis
# is at hand, and a portable zip, both of the program target zuleko.
# scripts/package-windows builds both and reads their paths from
# windows-packages.txt; each target's ZULEKO_PACKAGE_FILE names its file for
# the tests.
set(package_stem ${PROJECT_BINARY_DIR}/zuleko-${PROJECT_VERSION})
set(packages "")

find_program(ZULEKO_MAKENSIS makensis)
if(ZULEKO_MAKENSIS)
  set(installer ${package_stem}-setup.exe)
  set(installer_script ${PROJECT_SOURCE_DIR}/resources/windows/installer.nsi)
  set(installer_icon "")
  if(ZULEKO_ICON_ICO)
    set(installer_icon -DICON=${ZULEKO_ICON_ICO})
  endif()
  add_custom_command(
    OUTPUT ${installer}
    COMMAND ${ZULEKO_MAKENSIS} -INPUTCHARSET UTF8 -V2 -WX -DVERSION=${PROJECT_VERSION}
            -DPROGRAM=$<TARGET_FILE:zuleko> -DOUTFILE=${installer} ${installer_icon}
            ${installer_script}
    DEPENDS zuleko ${installer_script} ${ZULEKO_ICON_ICO}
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
set(portable_files zuleko.exe zuleko.README.md)
set(copy_papers COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md
                ${portable_folder}/zuleko.README.md)
set(papers ${PROJECT_SOURCE_DIR}/README.md)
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
  COMMAND ${CMAKE_COMMAND} -E chdir ${portable_folder} ${CMAKE_COMMAND} -E tar cf ${portable_zip}
          --format=zip -- ${portable_files}
  DEPENDS zuleko ${papers}
  COMMENT "Making the portable zip")
add_custom_target(zuleko_portable_zip ALL DEPENDS ${portable_zip})
set_target_properties(zuleko_portable_zip PROPERTIES ZULEKO_PACKAGE_FILE ${portable_zip})
list(APPEND packages ${portable_zip})

list(JOIN packages "\n" package_lines)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/windows-packages.txt CONTENT "${package_lines}\n")
