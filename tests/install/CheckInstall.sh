#!/usr/bin/env bash
# Installs the build into a fresh prefix with `cmake --install` and checks what landed there:
# the file list against tests/data/install/installed-files.txt, the menu entry with
# desktop-file-validate, the AppStream data with appstreamcli, and that the entry's program,
# icon, screenshots and desktop id name files that exist.
#     CheckInstall.sh <cmake> <build folder> <prefix> <source folder>
set -uo pipefail
cmake="$1" build="$2" prefix="$3" source="$4"

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
if ! "$cmake" --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1; then
  cat "$prefix.log" >&2
  echo "FAILED: cmake --install" >&2
  exit 1
fi

# Exactly the expected files, nothing more.
if ! diff -u "$source/tests/data/install/installed-files.txt" \
    <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort); then
  fail "installed file list"
fi

desktop=$(ls "$prefix"/share/applications/*.desktop 2> /dev/null | head -n 1)
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml 2> /dev/null | head -n 1)
[ -n "$desktop" ] || fail "no .desktop file"
[ -n "$metainfo" ] || fail "no metainfo file"

# The validators: hints are allowed, errors and warnings are not.
if [ -n "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  if grep -Eq 'error|warning' <<< "$out"; then
    fail "desktop-file-validate: $out"
  fi
fi
if [ -n "$metainfo" ]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
fi

entry() { sed -n "s/^$1=//p" "$desktop"; }
if [ -n "$desktop" ]; then
  for key in Name Comment Exec Icon Categories Keywords; do
    [ -n "$(entry "$key")" ] || fail "the menu entry has no $key"
  done
  [ "$(entry GenericName)" = "Diet tracker" ] || fail "GenericName is '$(entry GenericName)'"
  # Exactly one main category of the desktop menu, so that the entry is listed once.
  main=$(entry Categories | tr ';' '\n' | grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility')
  [ "$main" -eq 1 ] || fail "the menu entry names $main main categories: $(entry Categories)"
  program=$(entry Exec | cut -d' ' -f1)
  [ -x "$prefix/bin/$program" ] || fail "Exec names '$program', which is not in bin/"
  icon=$(entry Icon)
  for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size px PNG"
  done
  svg="$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
  grep -q '<svg' "$svg" || fail "$svg is not an SVG drawing"
fi

if [ -n "$metainfo" ] && [ -n "$desktop" ]; then
  launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
  [ "$launchable" = "$(basename "$desktop")" ] || fail "launchable '$launchable'"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the project licence is not GPL-3.0-or-later"
  grep -q '<description>' "$metainfo" || fail "no description"
  # Each screenshot is a picture of docs/screenshots/, named by its path there.
  shots=$(sed -n 's|.*<image>.*/\(docs/screenshots/[^<]*\)</image>.*|\1|p' "$metainfo")
  [ -n "$shots" ] || fail "no screenshots"
  [ "$(grep -c '<image>' "$metainfo")" -eq "$(wc -w <<< "$shots")" ] ||
    fail "a screenshot that is not named by its path in docs/screenshots/"
  for shot in $shots; do
    [ -f "$source/$shot" ] || fail "screenshot $shot is not in the source tree"
  done
fi

# The package's copyright file in Debian's machine-readable form, with the program's licence.
copyright="$prefix/share/doc/kelvradiet/copyright"
head -n 1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "$copyright is not in Debian's copyright format"
grep -q '^License: GPL-3.0-or-later$' "$copyright" || fail "$copyright names no GPL-3.0-or-later"
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3.0 text"
# Every starter data file has its own stanza, and every licence a stanza names has its text.
for starter in "$prefix"/share/kelvradiet/starter/*; do
  grep -q "^[ Files:]*share/kelvradiet/starter/$(basename "$starter")\$" "$copyright" ||
    fail "$copyright has no stanza for starter/$(basename "$starter")"
done
unmatched="$(awk 'BEGIN { RS = "" }
  /^Files:/ { match($0, /\nLicense: [^\n]+/); used[substr($0, RSTART + 10, RLENGTH - 10)] = 1 }
  /^License: [^\n]+\n / { split($0, line, "\n"); given[substr(line[1], 10)] = 1 }
  END { for (name in used) if (!(name in given)) print name }' "$copyright")"
[ -z "$unmatched" ] || fail "$copyright has no licence text for: $unmatched"

[ "$failures" -eq 0 ] || exit 1
echo "install into $prefix checked"
