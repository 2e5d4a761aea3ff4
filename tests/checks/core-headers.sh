#!/usr/bin/env bash
# Fails when a file of the core library includes a Qt Gui or Qt Widgets header, in any
# spelling: <QWidget>, <QtWidgets/QWidget>, <QtGui>, <qpainter.h>, "QtGui/qcolor.h" ...
# Usage: core-headers.sh <file listing the core sources> <Qt include folder>
set -euo pipefail
sources="$1"
qt="$2"

# Every header name the two modules provide, lower-cased, with and without the module folder.
declare -A forbidden=()
for module in QtGui QtWidgets QtOpenGL QtOpenGLWidgets QtPrintSupport; do
  forbidden["${module,,}"]=1
  [ -d "$qt/$module" ] || continue
  for header in "$qt/$module"/*; do
    name="$(basename "$header")"
    forbidden["${name,,}"]=1
    forbidden["${module,,}/${name,,}"]=1
  done
done

status=0
while IFS= read -r file; do
  [ -f "$file" ] || continue
  while IFS= read -r line; do
    header="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"${line#*:}")"
    if [ -n "${forbidden[${header,,}]:-}" ]; then
      echo "core file includes a GUI header: ${file}:${line%%:*}: <$header>"
      status=1
    fi
  done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done <"$sources"
[ $status -eq 0 ] && echo "core files include no GUI header"
exit $status
