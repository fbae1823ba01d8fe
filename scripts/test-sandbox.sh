#!/usr/bin/env bash
# test-sandbox.sh COMMAND...  runs one test process with a home, settings,
# cache, state and runtime folder of its own, removed afterwards, so that a
# test never reads or writes the user's registry file, rules cache or the
# socket of an editor the same user is running.
set -u
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/quenta-test.XXXXXX") || exit 1
trap 'rm -rf "$sandbox"' EXIT
for folder in home config cache state runtime; do
  mkdir -m 700 "$sandbox/$folder" || exit 1
done
export HOME=$sandbox/home XDG_CONFIG_HOME=$sandbox/config XDG_CACHE_HOME=$sandbox/cache \
       XDG_STATE_HOME=$sandbox/state XDG_RUNTIME_DIR=$sandbox/runtime
# Not exec'd, so that the folder goes when the test ends (a test that runs
# out of time is stopped with its whole process group, this one too).
"$@"
