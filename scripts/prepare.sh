# Sourced by the demo and test commands: sets the machine up, builds, and
# points Wine at the project's own prefix. Leaves $here and $out set.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${AMBLEX_BUILD:-$here/build}
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
export WINEPREFIX="$here/build/wineprefix" WINEARCH=win32 WINEDEBUG=-all
