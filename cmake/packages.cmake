# Two Debian packages from one build: mervox-cli (the command line, no Qt) and
# mervox (the window, which depends on it). "cpack" in the build folder makes
# mervox-cli_VERSION_ARCH.deb and mervox_VERSION_ARCH.deb.
set(MERVOX_CONTACT "The Mervox Authors <mervox@example.org>")

# The copyright file in the machine-readable form, made from LICENSE: its
# licence text, and its note on the generated files as a comment.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(FIND "${license}" "Redistribution and use" text_start)
string(FIND "${license}" "The files that Mervox generates\n" note_start)
math(EXPR text_length "${note_start} - ${text_start}")
string(SUBSTRING "${license}" ${text_start} ${text_length} text)
string(SUBSTRING "${license}" ${note_start} -1 note)
string(REGEX REPLACE "^The files that Mervox generates\n\n" "" note "${note}")
function(mervox_continuation_lines variable)
  string(STRIP "${${variable}}" lines)
  string(REPLACE "\n" "\n " lines " ${lines}")
  string(REPLACE "\n \n" "\n .\n" lines "${lines}")
  string(REGEX REPLACE "^ " "" lines "${lines}")
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()
mervox_continuation_lines(note)
mervox_continuation_lines(text)
set(MERVOX_OUTPUT_NOTE "${note}")
set(MERVOX_LICENSE_TEXT " ${text}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)

set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(mervox_changelog ALL DEPENDS ${changelog})

set(packages cli:mervox-cli)
if(TARGET mervox)
  list(APPEND packages gui:mervox)
endif()
set(CPACK_COMPONENTS_ALL)
foreach(package IN LISTS packages)
  string(REPLACE ":" ";" package ${package})
  list(GET package 0 component)
  list(GET package 1 name)
  list(APPEND CPACK_COMPONENTS_ALL ${component})
  install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${name} COMPONENT ${component})
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${name})
endforeach()
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/mervox-cli COMPONENT cli)

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME mervox)
set(CPACK_PACKAGE_VENDOR "The Mervox Authors")
set(CPACK_PACKAGE_CONTACT "${MERVOX_CONTACT}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE mervox)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GUI_PACKAGE_DEPENDS "mervox-cli (= ${PROJECT_VERSION})")
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/packaging/cpack_options.cmake)

set(about "Mervox is a developer's tool for the Pascal code base of a plant, soil and
weather simulation. From the simulation's master table of model variables,
aspects.tab, it generates seven Pascal units byte for byte; it checks the table
against the simulation's Pascal sources and its groups table, and keeps the
tables of user-interface hints and the RTF help file in step with them.")
set(CPACK_COMPONENT_CLI_DESCRIPTION "generator and checker of the Pascal aspect units of a simulation
${about}

This package holds mervox-cli, which runs these jobs from the command line,
in builds and in CI; it needs no window system.")
set(CPACK_COMPONENT_GUI_DESCRIPTION "window of the Mervox aspect unit generator
${about}

This package holds mervox, the Qt window with one button per job. It runs the
same jobs as mervox-cli and writes the same bytes.")

include(CPack)
