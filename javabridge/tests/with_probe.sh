#!/usr/bin/env bash
# with_probe.sh PROBE COMMAND...: registers the test server in this test's
# class registry, starts it on this test's automation socket, runs COMMAND
# and stops the server.
set -u
probe=$1
shift
"$probe" -RegServer || { echo "FAIL: the probe's registration"; exit 1; }
"$probe" -Automation &
probe_pid=$!
trap 'kill "$probe_pid" 2>/dev/null; wait "$probe_pid" 2>/dev/null' EXIT
socket=$XDG_RUNTIME_DIR/quenta/automation
for _ in $(seq 400); do
  [ -S "$socket" ] && break
  kill -0 "$probe_pid" 2>/dev/null || { echo "FAIL: the probe ended"; exit 1; }
  sleep 0.05
done
[ -S "$socket" ] || { echo "FAIL: the probe does not listen"; exit 1; }
"$@"
