#!/usr/bin/env bash
# Fails when a C++ file under src, tests, bench or tools is not in the repository's format.
set -euo pipefail
cd "$1"
find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 clang-format --dry-run -Werror
echo "every file is formatted"
