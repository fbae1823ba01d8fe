#!/bin/sh
# quenta4 -RegServer ends with 0 and no window, having written the automation
# server's keys to the user's registry file with the program's absolute
# path, and the bundled forms server's keys naming its module; -UnregServer
# takes the classes' keys out again.
# Usage: registration_run.sh QUENTA4 FORMS_SERVER
set -u
program=$1
forms=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_STATE_HOME="$work/state"
unset DISPLAY WAYLAND_DISPLAY
registry="$work/config/quenta/registry.dat"
failed=0

has() {
  if ! grep -qxF -- "$1" "$registry"; then echo "missing: $1"; failed=1; fi
}
lacks() {
  if grep -qF -- "$1" "$registry"; then echo "still there: $1"; failed=1; fi
}

if ! "$program" -RegServer >"$work/out" 2>&1; then echo "-RegServer failed"; cat "$work/out"; exit 1; fi
application='Classes/CLSID/{3BBEE98D-742B-11D2-BD0A-00A024C36143}'
global='Classes/CLSID/{3BBEE98C-742B-11D2-BD0A-00A024C36143}'
has "K $application/LocalServer32"
has "$(printf 'S \t%s' "$program")"
has "K $global/LocalServer32"
has 'K Classes/Quenta.Application/CLSID'
has "$(printf 'S \t{3BBEE98D-742B-11D2-BD0A-00A024C36143}')"
has 'K Classes/TypeLib/{3BBEE982-742B-11D2-BD0A-00A024C36143}/1.0/0/linux64'
form='Classes/CLSID/{275D66EC-D94E-4F2F-B00E-F865067B2665}'
has "K $form/InprocServer32"
has "$(printf 'S \t%s' "$forms")"
has 'K Classes/QF.QFTForm/CurVer'
has "K $form/Control"
case $program in /*) ;; *) echo "the program's path is not absolute: $program"; failed=1 ;; esac
if [ "$(stat -c %a "$registry")" != 600 ]; then echo "the registry file is not private"; failed=1; fi

if ! "$program" -UnregServer >"$work/out" 2>&1; then echo "-UnregServer failed"; cat "$work/out"; exit 1; fi
lacks "$application"
lacks "$global"
lacks 'Classes/Quenta.'
lacks 'Classes/TypeLib/{3BBEE982'
lacks 'Classes/QF.'
lacks "$form"
has 'K Classes/CLSID'
exit $failed
