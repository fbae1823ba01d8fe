#!/usr/bin/env bash
# with-a11y-bus.sh COMMAND...  runs COMMAND in a D-Bus session of its own, on
# which the accessibility bus starts when the toolkit first asks for it, so
# that window tests can read the program as a screen reader does. Without
# dbus-run-session COMMAND runs as it is, and those tests skip.
set -euo pipefail
if command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$@" 2> >(grep -v -e '^dbus-daemon\[' -e 'SpiRegistry daemon' >&2)
fi
exec "$@"
