#!/usr/bin/env bash
# design_mouse_select_move.sh QNFORMS QNTOOL: a form made by qntool is opened
# for design; a band drawn from empty space over the two buttons selects
# them and Delete removes both; a drag moves the label, a drag with Ctrl
# held drops a copy of it; Save writes the form, which holds the moved
# label and its copy alone.
set -u
. "$(dirname "$0")/lib.sh"
qn_begin
qnforms=$1
qntool=$2
form=$work/form.qft
"$qntool" form new "$form" "Designed form" 400 300 >/dev/null || fail "qntool form new"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button1 20 20 120 50 >/dev/null || fail "qntool form add"
"$qntool" form add "$form" "$form" CBtnCtrlOb Button2 140 20 240 50 >/dev/null || fail "qntool form add"
"$qntool" form add "$form" "$form" CTextOb Label1 20 120 120 150 >/dev/null || fail "qntool form add"
qn_display "$qnforms" "$qntool" "$form" <<'SCRIPT'
set -u
. "$qn_lib"
qnforms=$1 qntool=$2 form=$3
qn_start design "$form"
dump() { "$qntool" form dump "$form"; }
objects() { dump | grep -c '^object '; }
# Saves until the saved form passes the test (a command), with a generous limit only a hang reaches.
saved() {
  for _ in $(seq 300); do
    xdotool key ctrl+s
    "$@" && return 0
    sleep 0.2
  done
  return 1
}
holds() { dump | grep -qF "$1"; }
holdsOne() { [ "$(objects)" = 1 ]; }
qn_window window '^Designed form$'
xdotool windowfocus --sync "$window" || fail "focus"
# The form's origin on the screen: the view sits below the menu bar and the
# horizontal ruler, right of the vertical ruler.
eval "$(xdotool getwindowgeometry --shell "$window")"
view=$(xdotool search --all --onlyvisible --name '' 2>/dev/null | while read -r id; do
  eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null | sed 's/^/V_/')"
  [ "${V_WIDTH:-0}" -ge 400 ] && [ "${V_Y:-0}" -gt "$Y" ] && echo "$V_X $V_Y" && break
done)
read -r ox oy <<<"${view:-$((X + 16)) $((Y + 24 + 19))}"
at() { echo $((ox + $1)) $((oy + $2)); }
drag() {
  xdotool mousemove $(at "$1" "$2") mousedown 1 sleep 0.3 mousemove_relative 8 0 sleep 0.3 \
    mousemove $(at "$3" "$4") sleep 0.4 mousemove_relative 1 0 sleep 0.4 mouseup 1 sleep 0.8
}
drag 8 8 250 60
xdotool key Delete
saved holdsOne || fail "the band did not take both buttons: $(dump)"
dump | grep -q '"Label1"' || fail "the wrong object went: $(dump)"
# The drags end one unit past their last point.
drag 60 135 259 195
saved holds '"Label1" (220, 180, 320, 210)' || fail "the label did not move by the drag: $(dump)"
xdotool keydown ctrl
drag 270 195 269 275
xdotool keyup ctrl
saved holds '(220, 260, 320, 290)' || fail "no copy at the drop: $(dump)"
holds '"Label1" (220, 180, 320, 210)' || fail "the dragged label did not stay: $(dump)"
[ "$(objects)" = 2 ] || fail "more than one copy: $(dump)"
qn_close "$window"
echo "ok"
SCRIPT
