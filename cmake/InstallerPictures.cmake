# The installer's own pictures, made from the program's icon as rendered from
# resources/icon/zuleko.svg (cmake/ProgramIcon.cmake): the picture at the
# side of the welcome and finish pages (164x314) and the one at the right of
# the other pages' header (150x57), as the 24-bit BMP files NSIS takes. They
# need ImageMagick's convert (Debian: imagemagick) beside rsvg-convert;
# without either the installer shows NSIS's own pictures, and a note says so.
#
# Sets ZULEKO_INSTALLER_WELCOME_BMP and ZULEKO_INSTALLER_HEADER_BMP when they
# can be made, and the target zuleko_installer_pictures that makes them.
unset(ZULEKO_INSTALLER_WELCOME_BMP)
unset(ZULEKO_INSTALLER_HEADER_BMP)
find_program(ZULEKO_CONVERT convert NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZULEKO_ICON_PNG_DIR OR NOT ZULEKO_CONVERT)
  message(STATUS "No rendered icon or no convert (Debian: imagemagick): the installer shows "
                 "NSIS's own pictures")
  return()
endif()

set(pictures ${PROJECT_BINARY_DIR}/generated/installer)
set(ZULEKO_INSTALLER_WELCOME_BMP ${pictures}/welcome.bmp)
set(ZULEKO_INSTALLER_HEADER_BMP ${pictures}/header.bmp)
# The icon on a pale blue, the colour of its letters' page, opaque: BMP3
# holds no transparency.
set(opaque -alpha off -type TrueColor)
add_custom_command(
  OUTPUT ${ZULEKO_INSTALLER_WELCOME_BMP} ${ZULEKO_INSTALLER_HEADER_BMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pictures}
  COMMAND ${ZULEKO_CONVERT} -size 164x314 "gradient:#ffffff-#dce6f4" ${ZULEKO_ICON_PNG_DIR}/zuleko-128.png
          -gravity north -geometry +0+56 -composite ${opaque} BMP3:${ZULEKO_INSTALLER_WELCOME_BMP}
  COMMAND ${ZULEKO_CONVERT} -size 150x57 "xc:#ffffff" ${ZULEKO_ICON_PNG_DIR}/zuleko-48.png
          -gravity east -geometry +6+0 -composite ${opaque} BMP3:${ZULEKO_INSTALLER_HEADER_BMP}
  DEPENDS ${ZULEKO_ICON_PNG_DIR}/zuleko-128.png ${ZULEKO_ICON_PNG_DIR}/zuleko-48.png
  COMMENT "Making the installer's pictures")
add_custom_target(zuleko_installer_pictures DEPENDS ${ZULEKO_INSTALLER_WELCOME_BMP}
                                                    ${ZULEKO_INSTALLER_HEADER_BMP})
add_dependencies(zuleko_installer_pictures zuleko_icon)
