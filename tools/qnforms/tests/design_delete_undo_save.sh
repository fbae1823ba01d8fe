#!/usr/bin/env bash
# design_delete_undo_save.sh QNFORMS QNTOOL: a form made by qntool is opened
# for design; Tab selects an object, Delete removes it, Undo brings it back,
# Delete removes it again, Save writes the form and Close ends the tool. The
# form read back holds the change.
set -u
. "$(dirname "$0")/lib.sh"
qn_begin
qnforms=$1
qntool=$2
form=$work/form.qft
"$qntool" form new "$form" "Designed form" 300 200 >/dev/null || fail "qntool form new"
"$qntool" form add "$form" "$form" CTextOb Label1 20 20 120 40 >/dev/null || fail "qntool form add"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button1 20 60 120 90 >/dev/null || fail "qntool form add"
qn_display "$qnforms" "$qntool" "$form" <<'SCRIPT'
set -u
. "$qn_lib"
qnforms=$1 qntool=$2 form=$3
qn_start design "$form"
objects() { "$qntool" form dump "$form" | grep -c '^object '; }
qn_window window '^Designed form$'
xdotool windowfocus --sync "$window" || fail "focus"
xdotool key --delay 50 Tab Delete ctrl+z Delete ctrl+s
waitfor '[ "$(objects)" = 1 ]'
[ "$(objects)" = 1 ] || fail "the saved form holds $(objects) objects, not 1"
"$qntool" form dump "$form" | grep -q '"Label1"' || fail "the wrong object went: $("$qntool" form dump "$form")"
qn_close "$window"
echo "ok"
SCRIPT
