#!/usr/bin/env bash
# The Windows build of mervox-cli, run under Wine, writes the same bytes as
# the Linux build for the examples: every output file, stdout, and stderr
# (with the Windows paths' backslashes read as slashes), and the same exit
# status. The Windows runs name their paths with backslashes, and one input
# and one output folder have names beyond ASCII.
#
# same_bytes.sh WINDOWS_CLI LINUX_CLI EXAMPLES WORK [plain|separator]
#
# "separator" runs only the case of the user's decimal separator, which must
# run while no other Wine process starts in the prefix (ctest's RUN_SERIAL):
# Wine keeps the user's settings in the prefix's registry and rewrites them
# from the locale of each process that starts, so a process started at the
# same time in another locale changes the separator under this one, and
# while the settings are rewritten a process starting beside them may fail
# to start at all. "plain" (the default) runs the others.
set -uo pipefail
windows_cli=$1 linux_cli=$2 examples=$3 work=$4 cases=${5:-plain}
source "$(dirname "$0")/wine.sh"
if [ ! -x "$linux_cli" ]; then
  echo "same_bytes: no Linux build at $linux_cli (build it first: cmake --preset default)" >&2
  exit 1
fi
rm -rf "$work"
mkdir -p "$work/linux" "$work/windows"
failures=0

# Runs one case on both systems, each in a fresh copy of the examples (in
# the folder sub/, as a project would keep them). LINUX_ARGS and the
# Windows arguments are the same words, but the Windows ones spell each "/"
# of a path as "\".
run_case() {
  local name=$1
  shift
  local -a linux_args=("$@") windows_args=()
  local word
  for word in "$@"; do windows_args+=("${word//\//\\}"); done
  local -a env=()
  if [ -n "${locale:-}" ]; then env=(LC_ALL="$locale" LOCPATH="$work/loc"); fi
  for side in linux windows; do
    local dir=$work/$side/$name
    mkdir -p "$dir/sub"
    cp -r "$examples/." "$dir/sub/"
    cp "$examples/aspects.tab" "$dir/sub/aus_Ω.tab"
    mkdir -p "$dir/sub/out" "$dir/sub/Ausgabe_ü"
    if [ "$side" = linux ]; then
      (cd "$dir" && env "${env[@]}" "$linux_cli" "${linux_args[@]}" </dev/null >"$dir.out" 2>"$dir.err"; echo $? >"$dir.status")
    else
      (cd "$dir" && env "${env[@]}" WINEDEBUG=-all "${wine[@]}" "$windows_cli" "${windows_args[@]}" </dev/null >"$dir.out" 2>"$dir.err"
       echo $? >"$dir.status")
      # Messages, and the names that --check and lint print, name the paths
      # as given: with backslashes. A diff's lines (" ", "+", "-", "@") are
      # the files' own bytes, and its labels are the same on both systems.
      sed -i 's/\\/\//g' "$dir.err"
      sed -i '/^[ +@-]/!s/\\/\//g' "$dir.out"
    fi
  done
  local l=$work/linux/$name w=$work/windows/$name
  if ! diff -r "$l" "$w" >"$work/$name.diff" || ! cmp -s "$l.out" "$w.out" || ! cmp -s "$l.err" "$w.err" ||
     ! cmp -s "$l.status" "$w.status"; then
    echo "same_bytes: $name differs between Linux and Windows:" >&2
    cat "$work/$name.diff" >&2
    diff "$l.out" "$w.out" >&2
    diff "$l.err" "$w.err" >&2
    diff "$l.status" "$w.status" >&2
    failures=$((failures + 1))
  else
    echo "same_bytes: $name: same bytes (exit status $(cat "$l.status"))"
  fi
}

plain_cases() {
  run_case units generate-code -v --aspects sub/aspects.tab --output-dir sub/out
  run_case units-beyond-ascii generate-code --aspects sub/aus_Ω.tab --output-dir sub/Ausgabe_ü
  run_case units-check generate-code --check --diff --aspects sub/aus_Ω.tab --output-dir sub/out/
  run_case aspect-report aspect-report -v --diagnostics --aspects sub/aspects.tab --output-dir sub/out \
    sub/uhrecs.pas sub/uhsketch.pas sub/uhsack.pas
  run_case group-report group-report -v --diagnostics --aspects sub/aspects.tab --groups sub/groups.tab --output-dir sub/out
  run_case component-hints component-hints -v sub/forms sub/forms/controls.tab
  run_case component-hints-check component-hints --check --diff sub/forms/ sub/asphints.tab
  run_case merge-hints merge-hints -v sub/aus_Ω.tab sub/asphints.tab
  run_case help-file help-file -v sub/groups.tab sub/asphints.tab
  run_case lint lint --aspects sub/aspects.tab

  run_case help help merge-hints
  run_case missing-input generate-code --aspects sub/gone/aspects.tab
  run_case usage-error generate-code --output-dir sub/aspects.tab
}

separator_cases() {
  # The user's decimal separator: Linux takes it from LC_ALL, Windows from the
  # user's settings, which Wine takes from LC_ALL of the environment it starts in.
  mkdir -p "$work/loc"
  if localedef -i de_DE -c -f UTF-8 "$work/loc/de_DE.UTF-8" >/dev/null 2>&1; then
    # The bounds of set 0 (columns 9 to 12) with a decimal comma.
    awk 'BEGIN { FS = OFS = "\t" } NR > 1 { for (i = 9; i <= 12; ++i) gsub(/\./, ",", $i) } { print }' \
      "$examples/aspects.tab" >"$work/comma.tab"
    locale=de_DE.UTF-8 run_case comma-bounds generate-code --aspects ../../comma.tab --output-dir sub/out
  else
    echo "same_bytes: localedef cannot build de_DE.UTF-8: the comma case is left out" >&2
  fi
  # One start in the locale of the tests, so that the user's settings are
  # theirs again before the next tests start side by side.
  WINEDEBUG=-all "${wine[@]}" "$windows_cli" --version >/dev/null 2>&1 </dev/null
}

case $cases in
  plain) plain_cases ;;
  separator) separator_cases ;;
  *) echo "same_bytes: unknown cases \"$cases\" (plain or separator)" >&2; exit 2 ;;
esac

if [ "$failures" -ne 0 ]; then
  echo "same_bytes: $failures cases differ" >&2
  exit 1
fi
