# Files of the installed client beside the programs: manual page, Debian
# changelog and copyright, screenshots; and the stripping of the binaries.
# Included from Install.cmake.

# Manual page, Debian changelog and copyright; compressed the way Debian
# policy asks (gzip -9n: best, and no name or time stamp inside).
find_program(ZURMA_GZIP gzip REQUIRED)
function(zurma_gzip source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND ${ZURMA_GZIP} -9n -c ${source}
    OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(zurma_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
configure_file(${PROJECT_SOURCE_DIR}/packaging/zurmatvdesktop_vantrel.1.in
  ${PROJECT_BINARY_DIR}/packaging/zurmatvdesktop_vantrel.1 @ONLY)
zurma_gzip(${PROJECT_BINARY_DIR}/packaging/zurmatvdesktop_vantrel.1
  ${PROJECT_BINARY_DIR}/packaging/zurmatvdesktop_vantrel.1.gz)
# A version without a Debian revision makes a native package, whose
# changelog is changelog.gz.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog zurma_changelog_top LIMIT_COUNT 1)
if(NOT zurma_changelog_top MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: the top entry is not version ${PROJECT_VERSION}")
endif()
zurma_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)

install(FILES ${PROJECT_BINARY_DIR}/packaging/zurmatvdesktop_vantrel.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT client)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
  ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${zurma_doc_dir} COMPONENT client)
# The screenshots the metainfo shows, as made by tools/screenshots.
file(GLOB zurma_screenshots CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/screenshots/*.png)
install(FILES ${zurma_screenshots} DESTINATION ${zurma_doc_dir}/screenshots COMPONENT client)

# A stripped install (cpack strips) also drops the compiler and linker
# notes, as dh_strip does.
set(zurma_stripped "${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:zurmatvdesktop_vantrel>")
foreach(library ${zurma_runtime_libraries})
  list(APPEND zurma_stripped "${ZURMA_PRIVATE_LIBDIR}/$<TARGET_FILE_NAME:${library}>")
endforeach()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${zurma_stripped})
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()" COMPONENT client)
