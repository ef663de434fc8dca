#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test under Wine on an Xvfb display.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${AMBLEX_BUILD:-$here/build}
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
export WINEPREFIX="$here/build/wineprefix" WINEARCH=win32 WINEDEBUG=-all
cd "$out/cmake"
# Wine is let finish before the display goes away.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'ctest --output-on-failure "$@"; rc=$?; wineserver -w; exit $rc' ctest "$@"
