#!/usr/bin/env bash
# Sets up the machine, builds, and runs the benchmarks under Wine on an Xvfb
# display, each figure of the component beside the bare platform work: the
# controller's commands and events, then opening the wizard's skinned layout
# at 1.5 with an empty and a warm image cache; then the set-up wizard's
# opening at 1.0 and 1.5, cold and warm, beside the bare layout, and the CPU
# its level timer costs. Then the long randomized run,
# 10,000 steps on each of its two controllers, with a fresh seed
# (LONGRUN_SEED=<seed> replays one): it prints the seed, the steps done and
# the invariants checked.
#
# The skinned window's and the wizard's benchmarks run on one core, with
# their Wine server and display: on a virtual machine every call into the
# Wine server that wakes another core waits tens of microseconds for it,
# which otherwise swamps their figures and changes with the machine's load.
# AMBLEX_BENCH_CORE picks the core (default the last); "none" lets them roam.
set -euo pipefail
source "$(dirname "$0")/prepare.sh"
cd "$out/bin"
seed=${LONGRUN_SEED:-$(date +%s)}
core=${AMBLEX_BENCH_CORE:-$(($(nproc) - 1))}
pin=()
[ "$core" = none ] || pin=(taskset -c "$core")
# Wine is let finish before the display goes away.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'wine ./AmblexBench.exe || exit $?; wineserver -w'
"${pin[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  (cd skin_bench && wine ./AmblexSkinBench.exe) || exit $?
  (cd wizard_bench && wine ./AmblexWizardBench.exe) || exit $?
  wineserver -w'
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  (cd tests/longrun_tests/skin && wine ../longrun_tests.exe --longrun-steps=10000 --longrun-seed="$1") || exit $?
  (cd tests/longrun_dll_tests/skin && wine ../longrun_dll_tests.exe --longrun-steps=10000 --longrun-seed="$1") || exit $?
  wineserver -w' bench "$seed"
