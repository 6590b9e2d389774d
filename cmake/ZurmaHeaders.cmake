# zurma_public_headers(<target> <folder>): the target's users include
# "<folder name>/Header.h" and reach nothing beside that folder. Each target
# gets an include root of its own in the build tree holding one link to its
# folder, so a module sees only the folders of the modules it links.
function(zurma_public_headers target folder)
  get_filename_component(name "${folder}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  file(REMOVE "${root}/${name}")
  file(CREATE_LINK "${folder}" "${root}/${name}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
