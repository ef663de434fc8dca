#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test under Wine on an Xvfb display.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"
cd "$out/cmake"
# Wine is let finish before the display goes away.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'ctest --output-on-failure "$@"; rc=$?; wineserver -w; exit $rc' ctest "$@"
