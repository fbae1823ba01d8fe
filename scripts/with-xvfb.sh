#!/usr/bin/env bash
# with-xvfb.sh COMMAND...  runs COMMAND with DISPLAY set to one X server of
# its own, started for the whole command and stopped after it. A compositing
# manager keeps the picture of every top-level window whole while another
# lies over it, so that window tests running side by side can each take a
# picture of their own windows.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "with-xvfb: Xvfb is not installed" >&2
  exit 1
fi
display_file=$(mktemp)
exec 3>"$display_file"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null &
xvfb_pid=$!
exec 3>&-
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 600); do  # a loaded machine may take a while
  [ -s "$display_file" ] && break
  sleep 0.05
done
if [ ! -s "$display_file" ]; then
  echo "with-xvfb: the X server did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$display_file")"
if command -v xcompmgr >/dev/null; then
  xcompmgr -a 2>/dev/null &
  compositor_pid=$!
  trap 'kill "$compositor_pid" "$xvfb_pid" 2>/dev/null || true; rm -f "$display_file"' EXIT
fi
"$@"
