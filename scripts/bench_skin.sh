#!/usr/bin/env bash
# Sets up the machine, builds, and runs the skinned-window benchmark under
# Wine on an Xvfb display: opening the wizard's layout at 1.5 with an empty
# image cache and with a warm one, beside the bare GDI+ work for the same
# pictures. Run by hand; an optional argument gives the number of rounds.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"
cd "$out/bin/skin_bench"
# Wine is let finish before the display goes away.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'wine ./AmblexSkinBench.exe "$@"; rc=$?; wineserver -w; exit $rc' bench "$@"
