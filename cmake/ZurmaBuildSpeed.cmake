# Build speed: compiler cache, linker, unity batches and QML byte code.

# ccache when present. base_dir makes the keys relative to the checkout, so
# a second clone (or a second build folder) on the same machine reuses the
# objects of the first.
option(ZURMA_CCACHE "Compile through ccache when it is installed" ON)
find_program(ZURMA_CCACHE_PROGRAM ccache)
if(ZURMA_CCACHE AND ZURMA_CCACHE_PROGRAM)
  set(launcher ${CMAKE_COMMAND} -E env
    "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1
    "CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime,time_macros,pch_defines"
    ${ZURMA_CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()

# moc follows every #include it can find. The compiler's own C++ folders hold
# nothing moc needs (no Qt macro is defined there) and cost most of its time:
# keep them off moc's command line. No target names these folders, so the
# compile lines do not change.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/|/lib/gcc/|/lib/clang/")

# mold links the test programs and App several times faster than ld.bfd.
option(ZURMA_MOLD "Link with mold when it is installed" ON)
find_program(ZURMA_MOLD_PROGRAM mold)
if(ZURMA_MOLD AND ZURMA_MOLD_PROGRAM AND
   ((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12.1) OR
    CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  add_link_options(-fuse-ld=mold)
endif()

# Unity batches: nearly all of an object's time is spent on the same Qt
# headers, so several sources are compiled as one. Targets that cannot
# take it set UNITY_BUILD OFF.
option(ZURMA_UNITY "Compile sources in unity batches" ON)
if(ZURMA_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
  # A test fixture in an anonymous namespace of an included .cpp is not a
  # fault; GCC only warns because the batch file is the main file.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endif()

# Ahead-of-time C++ for QML bindings: on for release and benchmark builds;
# developer and test builds compile QML to byte code only, which is much
# cheaper to build and runs the same code paths.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(zurma_qml_aot_default ON)
else()
  set(zurma_qml_aot_default OFF)
endif()
option(ZURMA_QML_AOT "Compile QML bindings to C++ ahead of time" ${zurma_qml_aot_default})

# zurma_qml_bytecode_only(<target>): honours ZURMA_QML_AOT for a QML module.
function(zurma_qml_bytecode_only target)
  if(NOT ZURMA_QML_AOT)
    set_property(TARGET ${target} APPEND PROPERTY QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  endif()
endfunction()
