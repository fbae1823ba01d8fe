#!/usr/bin/env bash
# design_autosave_rulers_run_copy.sh QNFORMS QNTOOL [SHOTS]: a form opened
# for design with "AutoSave" at 2 seconds: a change gets its auto-save copy
# in the private state folder and saving the form deletes it; the rulers'
# menu switches them to centimetres, which the profile keeps; a test run
# opens a copy of the form in a window of its own, from a private temporary
# file that goes when that window closes. Screenshots land in SHOTS.
set -u
. "$(dirname "$0")/lib.sh"
qn_begin
qnforms=$1
qntool=$2
shots=${3:-}
[ -n "$shots" ] && mkdir -p "$shots"
form=$work/forms/form.qft
mkdir -p "$work/forms" "$work/config/quenta" "$work/state" "$work/run"
chmod 700 "$work/run"
"$qntool" form new "$form" "Ruled form" 300 200 >/dev/null || fail "qntool form new"
"$qntool" form add "$form" "$form" CTextOb Label1 20 20 120 40 >/dev/null || fail "qntool form add"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button1 20 60 120 90 >/dev/null || fail "qntool form add"
printf 'QuentaRegistry 1\nK Software/Parvello/Quenta Forms/Settings\nN AutoSave\t2\nEND\n' >"$work/config/quenta/registry.dat"
export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/run
qn_display "$qnforms" "$qntool" "$form" "$work" "$shots" <<'SCRIPT'
set -u
. "$qn_lib"
qnforms=$1 qntool=$2 form=$3 work=$4 shots=$5
qn_start design "$form" "$work/stderr"
shot() { [ -n "$shots" ] && import -window root "$shots/$1.png" 2>/dev/null; true; }
qn_window window '^Ruled form$'
xdotool windowfocus --sync "$window" || fail "focus"
copies=$work/state/quenta/autosave
xdotool key --delay 50 Tab Delete
waitfor '[ -n "$(ls "$copies" 2>/dev/null)" ]' || fail "no auto-save copy of the changed form"
[ "$(stat -c %a "$copies")" = 700 ] || fail "the auto-save folder is open to others: $(stat -c %a "$copies")"
copy=$(ls "$copies")
case "$copy" in *form.qft) ;; *) fail "the copy is not named from the form's path: $copy" ;; esac
[ "$("$qntool" form dump "$copies/$copy" | grep -c '^object ')" = 1 ] || fail "the copy does not hold the change"
[ "$("$qntool" form dump "$form" | grep -c '^object ')" = 2 ] || fail "the auto-save wrote over the form"
[ ! -e "$(dirname "$form")/~form.qft" ] || fail "a copy was left beside the form"
shot design_autosave
xdotool key ctrl+s
waitfor '[ ! -e "$copies/$copy" ]' || fail "saving the form left its auto-save copy"
[ "$("$qntool" form dump "$form" | grep -c '^object ')" = 1 ] || fail "the form was not saved"

# The ruler's own menu: a right click on the horizontal ruler, then Centimetres.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 200 30 click 3
sleep 0.5
xdotool key --delay 100 Down Down Return
waitfor 'grep -q "RulerUnits	254" "$work/config/quenta/registry.dat" 2>/dev/null' || fail "centimetres were not kept"
shot design_rulers_centimetres

xdotool windowfocus --sync "$window" || fail "focus"
xdotool key ctrl+r
qn_window run '^Ruled form \(test run\)$' "no window for the test run"
temporary=$(ls -d "$work"/run/quenta-forms-* 2>/dev/null | head -1)
[ -n "$temporary" ] || fail "no private temporary folder"
[ "$(stat -c %a "$temporary")" = 700 ] || fail "the temporary folder is open to others"
ls "$temporary" | grep -q '^~DSL.*\.qft$' || fail "no ~DSL copy: $(ls "$temporary")"
shot test_run_copy
xdotool windowfocus --sync "$run" && xdotool key ctrl+w
waitfor '[ -z "$(ls -A "$temporary")" ]' || fail "the test-run copy stayed: $(ls "$temporary")"
kill -0 "$pid" 2>/dev/null || fail "qnforms ended with the test run"
qn_close "$window"
echo "ok"
SCRIPT
