# Installed layout:
#   bin/zurmatvdesktop_vantrel
#   lib/<triplet>/zurmatv/  App, the engine, the media library and the plug-ins
#   share/applications/  share/metainfo/  share/icons/hicolor/scalable/apps/
# Every QML module is compiled into the libraries, so there is no QML folder.
# Private libraries: below the multiarch folder, out of the linker's search
# path, so no ldconfig run or shlibs entry is wanted for them.
# The host finds them relative to itself (RUNPATH and AppLoader), so
# the prefix can be moved after installing.
include(GNUInstallDirs)

# Desktop file, icon and metainfo are named after it.
set(ZURMA_APP_ID "app.zurmatv.ZurmaTV")
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(ZURMA_PRIVATE_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/zurmatv")
else()
  set(ZURMA_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/zurmatv")
endif()

# Every shared library built outside tests/, bench/ and localservice/.
function(zurma_collect_shared_libraries dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set(found)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    if(NOT sub MATCHES "/(tests|bench|localservice)(/|$)")
      zurma_collect_shared_libraries(${sub} sub_found)
      list(APPEND found ${sub_found})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
zurma_collect_shared_libraries(${PROJECT_SOURCE_DIR} zurma_runtime_libraries)

file(RELATIVE_PATH zurma_bin_to_libdir
  "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${ZURMA_PRIVATE_LIBDIR}")
set_target_properties(zurmatvdesktop_vantrel PROPERTIES
  INSTALL_RPATH "$ORIGIN/${zurma_bin_to_libdir}")
set_target_properties(${zurma_runtime_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
# The path from the host to App, for AppLoader.
target_compile_definitions(zurma_host PRIVATE
  ZURMA_INSTALLED_APP_LIBRARY="${zurma_bin_to_libdir}/$<TARGET_FILE_NAME:App>")

install(TARGETS zurmatvdesktop_vantrel
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT client)
install(TARGETS ${zurma_runtime_libraries}
  LIBRARY DESTINATION ${ZURMA_PRIVATE_LIBDIR} COMPONENT client)

configure_file(${PROJECT_SOURCE_DIR}/packaging/zurmatv.desktop.in
  ${PROJECT_BINARY_DIR}/packaging/${ZURMA_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/zurmatv.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${ZURMA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${ZURMA_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT client)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${ZURMA_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT client)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/zurmatv.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${ZURMA_APP_ID}.svg COMPONENT client)

include(${CMAKE_CURRENT_LIST_DIR}/InstallDocs.cmake)
