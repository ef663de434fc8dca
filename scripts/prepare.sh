# Sourced by the demo and test commands: sets the machine up, builds, and
# points Wine at the project's own prefix. Leaves $here and $out set.
source "$(dirname "${BASH_SOURCE[0]}")/folders.sh"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
export WINEPREFIX="$out/wineprefix" WINEARCH=win32 WINEDEBUG=-all
