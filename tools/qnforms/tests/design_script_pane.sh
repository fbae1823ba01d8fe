#!/usr/bin/env bash
# design_script_pane.sh QNFORMS QNTOOL: a form made by qntool is opened for
# design; F7 brings up the script pane, a declaration typed into the form's
# declarations goes back into the form with F7, Save writes it and Close
# ends the tool. The saved file holds the typed line.
set -u
. "$(dirname "$0")/lib.sh"
qn_begin
qnforms=$1
qntool=$2
form=$work/form.qft
"$qntool" form new "$form" "Scripted form" 300 200 >/dev/null || fail "qntool form new"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button1 20 60 120 90 >/dev/null || fail "qntool form add"
qn_display "$qnforms" "$form" <<'SCRIPT'
set -u
. "$qn_lib"
qnforms=$1 form=$2
qn_start design "$form"
qn_window window '^Scripted form$'
xdotool windowfocus --sync "$window" || fail "focus"
xdotool key --delay 100 F7
xdotool type --delay 50 "var typedInPane"
xdotool key --delay 100 F7 ctrl+s
waitfor 'grep -aq "var typedInPane" "$form"'
grep -aq "var typedInPane" "$form" || fail "the saved form lacks the declaration typed into the script pane"
qn_close "$window"
echo "ok"
SCRIPT
