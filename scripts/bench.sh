#!/usr/bin/env bash
# Sets up the machine, builds, and runs the benchmark under Wine on an Xvfb
# display: each figure of the component beside the bare platform work.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"
cd "$out/bin"
# Wine is let finish before the display goes away.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'wine ./AmblexBench.exe; rc=$?; wineserver -w; exit $rc'
# The long randomized run, 10,000 steps on each of its two controllers, with
# a fresh seed (LONGRUN_SEED=<seed> replays one): it prints the seed, the
# steps done and the invariants checked.
seed=${LONGRUN_SEED:-$(date +%s)}
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
  "wine ./longrun_tests.exe --longrun-steps=10000 --longrun-seed=$seed; rc=\$?; wineserver -w; exit \$rc"
