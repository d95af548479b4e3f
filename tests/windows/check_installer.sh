#!/usr/bin/env bash
# The Windows packages as a user takes them, under Wine: the installer
# installs silently (with the PATH entry asked for), the installed
# mervox-cli.exe runs, the uninstaller takes away the files, the PATH entry
# and its registry key, and leaves nothing else; the zip holds the same
# program with the README and the licence.
#
# check_installer.sh INSTALLER ZIP VERSION WORK
set -uo pipefail
installer=$1 zip=$2 version=$3 work=$4
source "$(dirname "$0")/wine.sh"
export WINEDEBUG=-all
: "${WINEPREFIX:?the Wine prefix of the build (scripts/test-windows sets it)}"
failures=0
fail() {
  echo "check_installer: $*" >&2
  failures=$((failures + 1))
}
run() { "${wine[@]}" "$@" </dev/null 2>>"$work/wine.err"; }
user_path() { run reg query 'HKCU\Environment' /v Path | tr -d '\r' | sed -n 's/.*REG_[A-Z_]*SZ *//p'; }
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\MervoxCli'

rm -rf "$work"
mkdir -p "$work"
# The default folder: the user's own programs folder.
folder="C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Mervox CLI"
unix_folder="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Mervox CLI"
rm -rf "$unix_folder"
# A PATH of the user's own that the installer adds to and the uninstaller
# gives back as it was; the prefix's own is put back at the end.
prefix_path=$(user_path)
run reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\tools;D:\bin' /f >/dev/null
path_before=$(user_path)
restore_path() {
  if [ -n "$prefix_path" ]; then
    run reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$prefix_path" /f >/dev/null
  else
    run reg delete 'HKCU\Environment' /v Path /f >/dev/null 2>&1
  fi
}
trap restore_path EXIT

run "$installer" /S /ADDTOPATH || fail "the installer failed with $?"
for file in mervox-cli.exe README.md LICENSE.txt Uninstall.exe; do
  [ -f "$unix_folder/$file" ] || fail "the installer put no $file in $folder"
done
[ "$(ls "$unix_folder" | wc -l)" -eq 4 ] || fail "the folder holds more than it should: $(ls "$unix_folder")"
[ "$(user_path)" = "$path_before;$folder" ] || fail "the user's PATH is '$(user_path)', not '$path_before;$folder'"
shown=$(run "$unix_folder/mervox-cli.exe" --version)
[ "$shown" = "mervox-cli $version" ] || fail "the installed mervox-cli.exe --version says '$shown'"
run reg query "$uninstall_key" /v UninstallString >/dev/null || fail "no uninstall entry in $uninstall_key"

# The uninstaller runs a copy of itself from the temporary folder, which
# ends after the files are gone: the check waits for that.
run "$unix_folder/Uninstall.exe" /S || fail "the uninstaller failed with $?"
for _ in $(seq 100); do
  [ -e "$unix_folder" ] || break
  sleep 0.1
done
[ ! -e "$unix_folder" ] || fail "the uninstaller left $(ls -A "$unix_folder")"
[ "$(user_path)" = "$path_before" ] || fail "the user's PATH is '$(user_path)', not '$path_before' as before"
if run reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstall entry stays"; fi

# The zip: one folder with the three files, the program the installer's.
unzip -q -d "$work/zip" "$zip" || fail "the zip does not unpack"
listed=$(cd "$work/zip" && find . -type f | sort | tr '\n' ' ')
expected="./mervox-cli-$version-win64/LICENSE.txt ./mervox-cli-$version-win64/README.md ./mervox-cli-$version-win64/mervox-cli.exe "
[ "$listed" = "$expected" ] || fail "the zip holds $listed"
shown=$(run "$work/zip/mervox-cli-$version-win64/mervox-cli.exe" --version)
[ "$shown" = "mervox-cli $version" ] || fail "the zip's mervox-cli.exe --version says '$shown'"

if [ "$failures" -ne 0 ]; then
  echo "check_installer: $failures checks failed" >&2
  exit 1
fi
echo "check_installer: installed, ran mervox-cli $version, uninstalled cleanly; the zip holds the same files"
