#!/usr/bin/env bash
# Makes the two Debian packages from a built tree, checks them with lintian
# (an error fails the test), unpacks them into a scratch root and runs what
# they hold. Usage: check_packages.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build=$1 work=$2 version=$3
arch=$(dpkg --print-architecture)
fail() { echo "check_packages: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
if ! cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack failed"
fi
cli=$work/mervox-cli_${version}_${arch}.deb
gui=$work/mervox_${version}_${arch}.deb
for deb in "$cli" "$gui"; do [ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$work")"; done

command -v lintian >/dev/null || fail "lintian is missing: scripts/bootstrap installs it"
lintian --fail-on error --tag-display-limit 0 "$cli" "$gui" || fail "lintian found errors"

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$cli" Package)" = mervox-cli ] || fail "wrong package name in $cli"
if field "$cli" Depends | grep -qi qt; then fail "mervox-cli depends on Qt: $(field "$cli" Depends)"; fi
field "$gui" Depends | grep -qF "mervox-cli (= $version)" || fail "mervox does not depend on mervox-cli: $(field "$gui" Depends)"
for deb in "$cli" "$gui"; do
  [ -n "$(field "$deb" Homepage)" ] || fail "$deb has no homepage"
  [ "$(field "$deb" Description | wc -l)" -gt 3 ] || fail "$deb has no extended description"
done

root=$work/root
dpkg-deb -x "$cli" "$root"
dpkg-deb -x "$gui" "$root"
for file in usr/bin/mervox-cli usr/bin/mervox usr/share/man/man1/mervox-cli.1.gz usr/share/man/man1/mervox.1.gz \
            usr/share/bash-completion/completions/mervox-cli usr/share/applications/mervox.desktop \
            usr/share/doc/mervox-cli/copyright usr/share/doc/mervox-cli/changelog.gz \
            usr/share/doc/mervox/copyright usr/share/doc/mervox/changelog.gz; do
  [ -f "$root/$file" ] || fail "$file is not in the packages"
done
for program in mervox-cli mervox; do
  file "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$program" --version)
  [ "$out" = "$program $version" ] || fail "the installed $program --version printed '$out'"
done
gzip -dc "$root/usr/share/man/man1/mervox-cli.1.gz" | grep -q 'generate\\-code' || fail "mervox-cli(1) lists no commands"
bash -c "source '$root/usr/share/bash-completion/completions/mervox-cli' && complete -p mervox-cli" >/dev/null ||
  fail "the bash completion does not load"
echo "check_packages: $(basename "$cli") and $(basename "$gui") are sound"
