#!/usr/bin/env bash
# design_script_pane.sh QNFORMS QNTOOL: a form made by qntool is opened for
# design; F7 brings up the script pane, a declaration typed into the form's
# declarations goes back into the form with F7, Save writes it and Close
# ends the tool. The saved file holds the typed line.
set -u
command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }
qnforms=$1
qntool=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
form=$work/form.qft
"$qntool" form new "$form" "Scripted form" 300 200 >/dev/null || fail "qntool form new"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button1 20 60 120 90 >/dev/null || fail "qntool form add"
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../../scripts/with-xvfb.sh" bash -s "$qnforms" "$form" <<'SCRIPT'
set -u
qnforms=$1 form=$2
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
"$qnforms" design "$form" &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }
# Generous limits that only a hang reaches.
window=
for _ in $(seq 600); do
  window=$(xdotool search --name '^Scripted form$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "qnforms ended before its window showed"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled with the form's caption"
xdotool windowfocus --sync "$window" || fail "focus"
xdotool key --delay 100 F7
xdotool type --delay 50 "var typedInPane"
xdotool key --delay 100 F7 ctrl+s
for _ in $(seq 600); do grep -aq "var typedInPane" "$form" && break; sleep 0.1; done
grep -aq "var typedInPane" "$form" || fail "the saved form lacks the declaration typed into the script pane"
xdotool key ctrl+w
for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid" || fail "qnforms ended with $?"
echo "ok"
SCRIPT
