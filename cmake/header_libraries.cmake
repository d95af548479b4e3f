# CLI11 and dtl are header-only libraries that Debian keeps in /usr/include.
# A build for another system must not have /usr/include on its include path:
# glibc's headers there would stand before the cross compiler's own. There
# each library gets an include root of its own in the build tree, a folder
# that holds nothing but a symbolic link to the library's folder.
#
# mervox_header_root(VARIABLE FOLDER HEADER): VARIABLE names the include
# root under which FOLDER/HEADER is found (made by mervox_link_root, in
# layers.cmake).
function(mervox_header_root variable folder header)
  if(NOT CMAKE_CROSSCOMPILING)
    find_path(${variable} ${folder}/${header} REQUIRED)
    return()
  endif()
  find_path(source ${folder}/${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(root ${PROJECT_BINARY_DIR}/header-roots/${folder})
  mervox_link_root(${root} ${folder} ${source}/${folder} "${folder}")
  unset(source CACHE)
  set(${variable} ${root} PARENT_SCOPE)
endfunction()
