#!/usr/bin/env bash
# Configures and builds everything into build/bin.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${AMBLEX_BUILD:-$here/build}
cmake -S "$here" -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DAMBLEX_BIN_DIR="$out/bin" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchain-i686-mingw.cmake" >/dev/null
cmake --build "$out/cmake" -j"$(nproc)"
