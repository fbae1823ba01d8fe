#!/usr/bin/env bash
# qntool script: what a script echoes, and the exit codes of a clean run, a
# script error (its line and column on standard error) in either language
# and wrong usage; a runaway script ends at its time budget.
set -u
qntool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # name, expected exit code, expected stdout, expected stderr fragment, command...
  local name=$1 code=$2 out=$3 err=$4
  shift 4
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$code" ] || [ "$(cat "$work/out")" != "$out" ] || { [ -n "$err" ] && ! grep -qF -- "$err" "$work/err"; }; then
    echo "FAIL $name: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
    failures=$((failures + 1))
  fi
}

check echo 0 $'hello 3 True\nfunction' "" "$qntool" script -e 'Host.Echo("hello", 1 + 2, true); Host.Echo(typeof VBArray)'
printf 'var a = 1;\n\nHost.Echo(a);\n  missing(a);\nHost.Echo("not reached");\n' >"$work/error.js"
check runtime-error 1 "1" "line 4, column 3: ReferenceError" "$qntool" script "$work/error.js"
check syntax-error 1 "" "line 1, column 9: SyntaxError" "$qntool" script -e 'var x = ;'
check handler-syntax 1 "" "line 2, column 9" "$qntool" script -e $'function Button1::Click() {}\nvar y = ;'
check vbscript 0 "hello 3 True" "" "$qntool" script --lang VBScript -e 'Host.Echo "hello", 1 + 2, True'
check vbscript-error 1 "1" "line 3, column 3: Division by zero" "$qntool" script --lang VBScript -e $'Host.Echo 1\n\n  x = 1 / 0'
check unreadable 2 "" "cannot be read" "$qntool" script "$work/missing.js"
check usage 64 "" "usage: qntool script" "$qntool" script
check usage-both 64 "" "usage: qntool script" "$qntool" script -e 1 "$work/error.js"
printf 'script_time_limit = 1\n' >"$work/settings.rc"
check time-budget 1 "" "ran for more than 1 seconds" env PVCONFIG="$work/settings.rc" timeout 30 "$qntool" script -e 'while (true) {}'

[ "$failures" = 0 ] && echo "all passed"
exit "$failures"
