# The Debian package, built by CPack (cpack -G DEB; scripts/package does it
# all): what `cmake --install` installs, with the copyright and changelog
# Debian expects. Configure with -DCMAKE_INSTALL_PREFIX=/usr for it.
include(${PROJECT_SOURCE_DIR}/cmake/GzipFile.cmake)

# Who packages it and where it lives: one setting each, for whoever builds
# the package (scripts/package -DZULEKO_PACKAGE_MAINTAINER="Name <mail>").
set(ZULEKO_PACKAGE_MAINTAINER "The ZuLeKo developers <zuleko@example.org>"
    CACHE STRING "The Maintainer field of the Debian package and the changelog's signature")
set(ZULEKO_HOMEPAGE "" CACHE STRING "The Homepage field of the Debian package (none when empty)")

# The package's version is the program's version and a Debian revision, and
# like any Debian package it takes both from the top entry of its changelog,
# which must speak of the version project() sets.
set(changelog_source ${PROJECT_SOURCE_DIR}/cmake/debian/changelog.Debian.in)
file(STRINGS ${changelog_source} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^zuleko \\((.+)-([^-]+)\\) ")
  message(FATAL_ERROR "${changelog_source} does not begin with \"zuleko (<version>-<revision>) \"")
endif()
set(ZULEKO_DEBIAN_REVISION ${CMAKE_MATCH_2})
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The newest entry of ${changelog_source} is for version ${CMAKE_MATCH_1}, "
                      "the program is ${PROJECT_VERSION}: add an entry that says what changed.")
endif()

# Documentation: the licence in Debian's machine-readable form, and the
# changelog, signed by the maintainer. A package with a Debian revision keeps
# it as changelog.Debian.
configure_file(${changelog_source} ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
zuleko_gzip_file(zuleko_changelog ${PROJECT_BINARY_DIR}/debian/changelog.Debian)
add_custom_target(zuleko_changelog ALL DEPENDS ${zuleko_changelog})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${zuleko_changelog}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuleko)
set(CPACK_PACKAGE_VENDOR "The ZuLeKo developers")
set(CPACK_PACKAGE_CONTACT "${ZULEKO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rename transliterated Russian file names to Cyrillic")
set(CPACK_PACKAGE_DESCRIPTION
    "ZuLeKo gives files named in Latin transliteration of Russian, such as
vesna-zima.mp3, their Cyrillic names (Весна-Зима.mp3). It shows the list of
renamings for confirmation, never replaces a file, and writes an undo file
that puts every name back when it is given back to the program.

It works from a terminal and from file managers: Nautilus scripts, Dolphin
service menus and Open With entries, with dialogs through zenity or
kdialog.")
# The file is zuleko_<version>-<revision>_<arch>.deb.
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZULEKO_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(ZULEKO_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZULEKO_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# libc and libstdc++, at the versions the binary needs, from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialogs need one of them; on a terminal neither is needed.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity | kdialog")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
# The desktop files name the installed program by its full path, which the
# install script takes from CMAKE_INSTALL_PREFIX: it must be /usr while the
# package's tree is staged, not the staging folder.
set(CPACK_SET_DESTDIR ON)
include(CPack)
