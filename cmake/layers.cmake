# The layers of src/, each a library of its own that links the layers right
# below it. Every header is included as "LAYER/name.h". The one include root
# that a layer's library gives is a folder of the build tree that holds
# nothing but a symbolic link named LAYER to src/LAYER; a source therefore
# finds the headers of its own layer and of the layers its library links, and
# an include of a layer above it finds no file, so the build refuses it.
#
# mervox_layer(TARGET LAYER [ON LIBRARY...] SOURCES FILE...)
#   TARGET   the static library made of the sources
#   LAYER    the folder of src/ whose headers the library gives
#   ON       the libraries of the layers right below, linked publicly
# mervox_link_root(ROOT NAME SOURCE WHAT): makes ROOT an include root that
# holds NAME, a symbolic link to SOURCE; WHAT names it in the error.
function(mervox_link_root root name source what)
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${source} ${root}/${name} RESULT failed SYMBOLIC)
  if(failed)
    message(FATAL_ERROR "The include root of ${what} needs a symbolic link at ${root}/${name}: ${failed}")
  endif()
endfunction()

function(mervox_layer target layer)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ON;SOURCES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "mervox_layer(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  mervox_link_root(${root} ${layer} ${PROJECT_SOURCE_DIR}/src/${layer} "the layer ${layer}")
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_ON})
endfunction()
