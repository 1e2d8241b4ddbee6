# The program's icon, drawn once in resources/icon/zuleko.svg. Where
# rsvg-convert (Debian: librsvg2-bin) is at hand, the build renders the PNG
# sizes from it, and where icotool (icoutils) is too, packs them into the
# Windows .ico. Neither is needed for the program: without them the program
# is built without an icon, and a note says so. Nothing generated is kept in
# the source tree.
#
# Sets ZULEKO_ICON_SVG (always), ZULEKO_ICON_PNG_DIR (the folder of
# zuleko-<size>.png, when rendered) and ZULEKO_ICON_ICO (when packed), and
# the target zuleko_icon that makes them.
set(ZULEKO_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/icon/zuleko.svg)
set(ZULEKO_ICON_SIZES 16 24 32 48 64 128 256)
unset(ZULEKO_ICON_PNG_DIR)
unset(ZULEKO_ICON_ICO)

# Tools of the build machine, also when cross-building.
find_program(ZULEKO_RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH)
find_program(ZULEKO_ICOTOOL icotool NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZULEKO_RSVG_CONVERT)
  message(STATUS "rsvg-convert not found (Debian: librsvg2-bin): the icon is not rendered")
  return()
endif()

set(ZULEKO_ICON_PNG_DIR ${PROJECT_BINARY_DIR}/generated/icon)
set(icon_outputs "")
set(icon_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${ZULEKO_ICON_PNG_DIR})
foreach(size IN LISTS ZULEKO_ICON_SIZES)
  set(png ${ZULEKO_ICON_PNG_DIR}/zuleko-${size}.png)
  list(APPEND icon_outputs ${png})
  list(APPEND icon_commands COMMAND ${ZULEKO_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
       ${ZULEKO_ICON_SVG})
endforeach()
set(pngs ${icon_outputs})
if(ZULEKO_ICOTOOL)
  set(ZULEKO_ICON_ICO ${ZULEKO_ICON_PNG_DIR}/zuleko.ico)
  list(APPEND icon_outputs ${ZULEKO_ICON_ICO})
  # The largest size stays PNG-compressed inside the .ico, as Windows expects.
  list(FILTER pngs EXCLUDE REGEX "-256\\.png$")
  list(APPEND icon_commands COMMAND ${ZULEKO_ICOTOOL} -c -o ${ZULEKO_ICON_ICO} ${pngs} --raw
       ${ZULEKO_ICON_PNG_DIR}/zuleko-256.png)
else()
  message(STATUS "icotool not found (Debian: icoutils): the Windows icon is not made")
endif()
add_custom_command(
  OUTPUT ${icon_outputs}
  ${icon_commands}
  DEPENDS ${ZULEKO_ICON_SVG}
  COMMENT "Rendering the icon")
add_custom_target(zuleko_icon ALL DEPENDS ${icon_outputs})
