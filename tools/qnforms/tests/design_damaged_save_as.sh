#!/usr/bin/env bash
# design_damaged_save_as.sh QNFORMS QNTOOL: a form read with an entry it
# cannot keep is not saved over: after a change, Save reports it by its number and offers
# Save As, whose file chooser writes the form under the new name; the
# window keeps the form's caption as its title, the damaged file stays as
# it was, and the tool's current folder does not change around the dialog.
set -u
. "$(dirname "$0")/lib.sh"
qn_begin
qnforms=$1
qntool=$2
form=$work/forms/damaged.qft
mkdir -p "$work/forms" "$work/elsewhere"
"$qntool" form new "$form" "Damaged form" 300 200 >/dev/null || fail "qntool form new"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button1 20 60 120 90 >/dev/null || fail "qntool form add"
"$qntool" form add "$form" "$form" CTextOb Label1 20 20 120 40 >/dev/null || fail "qntool form add"
# The text's class name broken: that entry, the last, cannot be read.
sed -i 's/CTextOb/XTextOb/' "$form"
before=$(sha256sum <"$form")
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
cd "$work/elsewhere" || fail "cd"
qn_display "$qnforms" "$qntool" "$form" "$work" "$before" <<'SCRIPT'
set -u
. "$qn_lib"
qnforms=$1 qntool=$2 form=$3 work=$4 before=$5
qn_start design "$form" "$work/stderr"
qn_window window '^Damaged form$'
folder=$(readlink "/proc/$pid/cwd")
xdotool windowfocus --sync "$window" || fail "focus"
xdotool key --delay 50 Tab Right ctrl+s
waitfor 'grep -q "saving over it would lose them" "$work/stderr"' || fail "Save was not refused with its message"
chooser=
waitfor 'chooser=$(xdotool search --onlyvisible --name "^Save Form As$" 2>/dev/null | grep -v "^$window$" | head -1); [ -n "$chooser" ]' ||
  fail "no Save As dialog: $(xdotool search --onlyvisible --name "." getwindowname %@ 2>/dev/null | tr "\n" ,)"
[ "$(readlink "/proc/$pid/cwd")" = "$folder" ] || fail "the dialog changed the current folder"
xdotool windowfocus --sync "$chooser" 2>/dev/null
xdotool key ctrl+a
xdotool type --delay 20 "$work/forms/mended.qft"
xdotool key Return
waitfor '[ -s "$work/forms/mended.qft" ]' || fail "Save As wrote nothing"
[ "$(sha256sum <"$form")" = "$before" ] || fail "the damaged form was written over"
"$qntool" form dump "$work/forms/mended.qft" | grep -q '"Button1"' || fail "the form saved under the new name lacks its objects"
waitfor 'xdotool search --name "^Damaged form$" >/dev/null 2>&1' || fail "the title is not the form's caption after Save As"
[ "$(readlink "/proc/$pid/cwd")" = "$folder" ] || fail "saving changed the current folder"
qn_close "$window"
echo "ok"
SCRIPT
