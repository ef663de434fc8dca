# Sourced by the other scripts: $here is the source tree and $out the build
# folder (AMBLEX_BUILD, build/ by default), an absolute path. Everything a
# build, a test run, the demo or the benchmark writes lands below $out: the
# CMake build, the programs (bin/) and the Wine prefix (wineprefix/).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${AMBLEX_BUILD:-$here/build}")
