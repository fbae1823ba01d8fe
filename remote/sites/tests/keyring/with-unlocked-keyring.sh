#!/usr/bin/env bash
# with-unlocked-keyring.sh COMMAND...  runs the command with a Secret Service
# of its own: gnome-keyring's daemon on the session bus of the surrounding
# dbus-run-session, with a login keyring made in the (sandboxed) home folder
# and unlocked by a throwaway password. The daemon ends with the bus.
set -eu
eval "$(printf 'quenta-test' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
exec "$@"
