#!/usr/bin/env bash
# Configures and builds everything into the build folder's bin/.
set -euo pipefail
source "$(dirname "$0")/folders.sh"
cmake -S "$here" -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DAMBLEX_BIN_DIR="$out/bin" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchain-i686-mingw.cmake" >/dev/null
cmake --build "$out/cmake" -j"$(nproc)"
