# zuleko_gzip_file(<output variable> <file>): compresses <file> at build time
# into <file's folder>/compressed/<name>.gz with gzip -9n, which leaves the
# name and time out of the header, so the result depends on the content
# alone (as Debian wants its manual pages and changelogs). Sets the variable
# to the compressed file, or to <file> itself where gzip is missing.
find_program(ZULEKO_GZIP gzip)

function(zuleko_gzip_file result file)
  if(NOT ZULEKO_GZIP)
    set(${result} "${file}" PARENT_SCOPE)
    return()
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME)
  set(copy "${folder}/compressed/${name}")
  add_custom_command(
    OUTPUT "${copy}.gz"
    COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${copy}"
    COMMAND ${ZULEKO_GZIP} -9nf "${copy}"
    DEPENDS "${file}"
    COMMENT "Compressing ${file}"
    VERBATIM)
  set(${result} "${copy}.gz" PARENT_SCOPE)
endfunction()
