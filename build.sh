#!/usr/bin/env bash
# ./build.sh test        install what is missing, build the test configuration and run every test
# ./build.sh run [FILE]  install what is missing, build the editor quenta4 and start it
#                        (on FILE, else on a sample document); exit 2 without a display
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"

export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1

configure() {  # configure <build dir> <cmake args...>
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$root" -B "$dir" -G Ninja "$@"
  fi
}

jobs=$(nproc)
case "${1:-}" in
  test)
    scripts/install-deps.sh
    # -g1: line tables without the variables' descriptions, so that sanitizer
    # reports keep each frame's file and line (inlined frames too) while the
    # objects shrink and compile faster.
    configure build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQN_SANITIZE=ON
    cmake --build build/test -j "$jobs"
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    # Tests that open windows share one X server for the whole run.
    scripts/with-xvfb.sh ctest --test-dir build/test --output-on-failure -j "$jobs"
    ;;
  run)
    shift
    scripts/install-deps.sh
    # The release build is optimised by a profile of opening documents,
    # made once (again if making it was cut short).
    if ! grep -qx 'QN_PROFILE:STRING=use' build/release/CMakeCache.txt 2>/dev/null; then
      scripts/profile-build.sh build/release -DQN_BUILD_TESTS=OFF
    fi
    cmake --build build/release -j "$jobs" --target quenta4 qntool qn_component_servers
    # The component servers go into the user's class registry.
    while read -r server; do
      if [ -n "$server" ]; then build/release/tools/qntool/qntool register "$server"; fi
    done < build/release/component-servers.txt
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "./build.sh run: no display: quenta4 needs a window system (DISPLAY is not set)." >&2
      echo "The command-line driver runs without one: build/release/tools/qntool/qntool" >&2
      exit 2
    fi
    if [ $# -eq 0 ]; then
      set -- "$root/testdata/sample/article.xml"
    fi
    exec build/release/shell/wx/quenta4 "$@"
    ;;
  *)
    echo "usage: ./build.sh test | ./build.sh run [FILE]" >&2
    exit 64
    ;;
esac
