#!/usr/bin/env bash
# Fails when a file of the volume engine (src/storage/) includes a header of the program
# outside its own folder: the engine sits below every subsystem and knows none of them.
# Usage: engine-includes.sh <source folder>
set -euo pipefail
engine="$1/src/storage"
status=0
while IFS= read -r hit; do
  echo "the volume engine includes a subsystem header: $hit"
  status=1
done < <(grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$engine"/*.h "$engine"/*.cpp |
  grep -v -E '#[[:space:]]*include[[:space:]]*"storage/' || true)
[ $status -eq 0 ] && echo "the volume engine includes no subsystem header"
exit $status
