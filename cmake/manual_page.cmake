# Manual pages made at build time by help2man from a program's own --help and
# --version, so that they say what the program says; an include file adds the
# sections that --help has no room for.
# A build for Windows has none: help2man would run the program it describes.
if(WIN32)
  set(mervox_manuals_default OFF)
else()
  set(mervox_manuals_default ON)
endif()
option(MERVOX_BUILD_MANUALS "Make the manual pages from --help (needs help2man)" ${mervox_manuals_default})
if(MERVOX_BUILD_MANUALS)
  find_program(MERVOX_HELP2MAN help2man)
  if(NOT MERVOX_HELP2MAN)
    message(FATAL_ERROR "help2man makes the manual pages: run scripts/bootstrap, or configure with -DMERVOX_BUILD_MANUALS=OFF")
  endif()
  find_program(MERVOX_GZIP gzip REQUIRED)
endif()

# TARGET.1.gz from TARGET --help, TARGET --version and docs/man/TARGET.h2m,
# installed with COMPONENT.
function(mervox_manual_page target component)
  if(NOT MERVOX_BUILD_MANUALS)
    return()
  endif()
  set(include ${PROJECT_SOURCE_DIR}/docs/man/${target}.h2m)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${MERVOX_HELP2MAN} --no-info --include=${include} --output=${page} $<TARGET_FILE:${target}>
    COMMAND ${MERVOX_GZIP} -9nf ${page}
    DEPENDS ${target} ${include}
    COMMENT "Making the manual page ${target}(1)"
    VERBATIM)
  add_custom_target(${target}_manual ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
endfunction()
