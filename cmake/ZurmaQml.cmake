# One static library + QML module per app/ folder.
#   zurma_add_module(<target> <URI> SOURCES ... QML_FILES ... RESOURCES ... LIBS ...)
# The App shared library and the tests import every module registered here.
function(zurma_add_module target uri)
  cmake_parse_arguments(ARG "" "" "SOURCES;QML_FILES;RESOURCES;LIBS" ${ARGN})
  qt_add_library(${target} STATIC)
  set(qml_args)
  if(ARG_QML_FILES)
    list(APPEND qml_args QML_FILES ${ARG_QML_FILES})
  endif()
  if(ARG_RESOURCES)
    list(APPEND qml_args RESOURCES ${ARG_RESOURCES})
  endif()
  qt_add_qml_module(${target}
    URI ${uri}
    VERSION 1.0
    RESOURCE_PREFIX /qt-project.org/imports
    SOURCES ${ARG_SOURCES}
    ${qml_args})
  zurma_qml_bytecode_only(${target})
  zurma_public_headers(${target} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick ${ARG_LIBS})
  string(REPLACE "." "_" plugin_class "${uri}")
  set_property(GLOBAL APPEND PROPERTY ZURMA_QML_PLUGINS "${plugin_class}Plugin")
  set_property(GLOBAL APPEND PROPERTY ZURMA_QML_PLUGIN_TARGETS "${target}plugin")
endfunction()
