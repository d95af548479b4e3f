# The Windows packages of a Windows build: mervox-cli-VERSION-win64.exe, an
# NSIS installer (packaging/windows/mervox-cli.nsi), and
# mervox-cli-VERSION-win64.zip with the same files in one folder. Both hold
# the stripped mervox-cli.exe, README.md and LICENSE.txt, and are made with
# the build (its packaging step) in the build folder.
find_program(MERVOX_MAKENSIS makensis)
find_program(MERVOX_MINGW_STRIP NAMES x86_64-w64-mingw32-strip strip)
if(NOT MERVOX_MAKENSIS OR NOT MERVOX_MINGW_STRIP)
  message(STATUS "No makensis or MinGW strip: the Windows packages are not made (scripts/bootstrap installs them)")
  return()
endif()

set(package_name mervox-cli-${PROJECT_VERSION}-win64)
set(staged ${PROJECT_BINARY_DIR}/packaging/${package_name})
set(MERVOX_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/${package_name}.exe)
set(MERVOX_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/${package_name}.zip)
set(nsis_script ${PROJECT_SOURCE_DIR}/packaging/windows/mervox-cli.nsi)

add_custom_command(OUTPUT ${MERVOX_WINDOWS_INSTALLER} ${MERVOX_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staged}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}
  COMMAND ${MERVOX_MINGW_STRIP} -o ${staged}/mervox-cli.exe $<TARGET_FILE:mervox-cli>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md ${staged}/README.md
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${staged}/LICENSE.txt
  COMMAND ${MERVOX_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSOURCE=${staged}
          -DOUTFILE=${MERVOX_WINDOWS_INSTALLER} ${nsis_script}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${MERVOX_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR}/packaging
          ${CMAKE_COMMAND} -E tar cf ${MERVOX_WINDOWS_ZIP} --format=zip ${package_name}
  DEPENDS mervox-cli ${nsis_script} ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
  COMMENT "Making ${package_name}.exe and ${package_name}.zip"
  VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${MERVOX_WINDOWS_INSTALLER} ${MERVOX_WINDOWS_ZIP})
