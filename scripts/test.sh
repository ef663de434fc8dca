#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test under Wine on an Xvfb
# display, the test programs side by side (each in a folder of its own; the
# few that must be alone are marked so in their CMakeLists.txt). The job
# count is the machine's cores unless CTEST_PARALLEL_LEVEL names another.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"
cd "$out/cmake"
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
# Wine is let finish before the display goes away.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'jobs=$1; shift
  ctest --output-on-failure -j"$jobs" "$@"; rc=$?; wineserver -w; exit $rc' ctest "$jobs" "$@"
