#!/usr/bin/env bash
# qntool script: what a script echoes, and the exit codes of a clean run, a
# script error (its line and column on standard error) in either language
# and wrong usage; a runaway script ends at its time budget. With --doc: a
# macro on a DocBook document opened through the system catalogs, with the
# start-up objects; the document written with -o, an untouched one byte for
# byte.
set -u
qntool="$1"
testdata="$2"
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
# Inside a built-in call too: a regexp that backtracks, a join over a length of billions.
check time-budget-regexp 1 "" "ran for more than 1 seconds" env PVCONFIG="$work/settings.rc" timeout 30 "$qntool" script \
  -e 'x = /(a+)+b/.test("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa");'
check time-budget-join 1 "" "ran for more than 1 seconds" env PVCONFIG="$work/settings.rc" timeout 30 "$qntool" script \
  -e 'x = new Array(2147483648); x.join("ab");'
# VBScript nested past its limits, and a RegExp past the matcher's budget: errors, never a crash.
deep=$(printf '%*s' 100000 '' | tr ' ' '(')
check vbscript-depth 1 "" "Out of stack space" "$qntool" script --lang VBScript -e "x = ${deep}1"
check vbscript-eval-depth 1 "" "Out of stack space" "$qntool" script --lang VBScript -e "x = Eval(\"${deep}1\")"
check vbscript-regexp 1 "" "line 1, column 45: Out of stack space" "$qntool" script --lang VBScript \
  -e 'Set r = New RegExp : r.Pattern = "(a+)+b" : Host.Echo r.Test(String(40, "a"))'

doc="$testdata/valid/docbook.xml"
if [ -f /etc/sgml/catalog ]; then
  check doc-jscript 0 "1" "" "$qntool" script --doc "$doc" -o "$work/commented.xml" \
    -e 'var root = ActiveDocument.documentElement; root.appendChild(ActiveDocument.createComment("checked")); Host.Echo(root.nodeType);'
  grep -q '<!--checked--></article>' "$work/commented.xml" || { echo "FAIL doc-jscript: no comment written"; failures=$((failures + 1)); }
  check doc-vbscript 0 "root" "" "$qntool" script --lang VBScript --doc "$doc" \
    -e 'If Not ActiveDocument.documentElement Is Nothing Then Host.Echo "root"'
  check doc-untouched 0 "" "" "$qntool" script --doc "$doc" -o "$work/same.xml" -e 'var a = 1;'
  cmp -s "$doc" "$work/same.xml" || { echo "FAIL doc-untouched: the document changed"; failures=$((failures + 1)); }
  check doc-syntax-error 1 "" "SyntaxError" "$qntool" script --doc "$doc" -e 'Host.Echo("not run"); var = ;'
else
  echo "no system catalog: the --doc cases are left out"
fi
check doc-unreadable 2 "" "cannot be read" "$qntool" script --doc "$work/missing.xml" -e '1'
check out-without-doc 64 "" "usage: qntool script" "$qntool" script -o "$work/x.xml" -e '1'

[ "$failures" = 0 ] && echo "all passed"
exit "$failures"
