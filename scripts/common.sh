# shellcheck shell=bash
# What ./run, ./test and scripts/lint share. They source it from the checkout's real path.

step() { printf '\n== %s\n' "$*"; }

# Usage: configured_here PRESET
#
# CMake writes absolute paths, so a build folder that came along with a copy or a move still builds
# the checkout that it was made in.
configured_here() { grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "build/$1/CMakeCache.txt"; }

# Usage: configure PRESET [CMAKE-OPTION...]
configure() {
  configured_here "$1" || rm -rf "build/$1"
  cmake --preset "$@" --log-level=WARNING >/dev/null
}
