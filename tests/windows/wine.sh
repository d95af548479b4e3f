# Sourced by the Windows stage's scripts: the array wine, the command that
# starts a Windows program under Wine (MERVOX_WINE, or Debian's wine64),
# without address space randomisation where the system allows it
# (cmake/mingw-w64.cmake says why).
wine=("${MERVOX_WINE:-/usr/lib/wine/wine64}")
if setarch -R true 2>/dev/null; then wine=(setarch -R "${wine[@]}"); fi
