#!/usr/bin/env bash
# design_delete_undo_save.sh QNFORMS QNTOOL: a form made by qntool is opened
# for design; Tab selects an object, Delete removes it, Undo brings it back,
# Delete removes it again, Save writes the form and Close ends the tool. The
# form read back holds the change.
set -u
command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }
qnforms=$1
qntool=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
form=$work/form.qft
"$qntool" form new "$form" "Designed form" 300 200 >/dev/null || fail "qntool form new"
"$qntool" form add "$form" "$form" CTextOb Label1 20 20 120 40 >/dev/null || fail "qntool form add"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button1 20 60 120 90 >/dev/null || fail "qntool form add"
exec "$here/../../../scripts/with-xvfb.sh" bash -s "$qnforms" "$qntool" "$form" <<'SCRIPT'
set -u
qnforms=$1 qntool=$2 form=$3
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
"$qnforms" design "$form" &
pid=$!
fail() { echo "FAIL: $*"; kill "$pid" 2>/dev/null; exit 1; }
objects() { "$qntool" form dump "$form" | grep -c '^object '; }
# Generous limits that only a hang reaches.
window=
for _ in $(seq 600); do
  window=$(xdotool search --name '^Designed form$' 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "qnforms ended before its window showed"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled with the form's caption"
xdotool windowfocus --sync "$window" || fail "focus"
xdotool key --delay 50 Tab Delete ctrl+z Delete ctrl+s
for _ in $(seq 600); do [ "$(objects)" = 1 ] && break; sleep 0.1; done
[ "$(objects)" = 1 ] || fail "the saved form holds $(objects) objects, not 1"
"$qntool" form dump "$form" | grep -q '"Label1"' || fail "the wrong object went: $("$qntool" form dump "$form")"
xdotool key ctrl+w
for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid" || fail "qnforms ended with $?"
echo "ok"
SCRIPT
