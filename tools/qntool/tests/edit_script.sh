#!/bin/sh
# qntool edit applies a script of editing steps: the edits land in the
# output, undo gives the document back as it was read, the counts and the
# recorded statements go to standard error, a refused step gives exit 1 and
# a step that cannot be read exit 64.
# Usage: edit_script.sh QNTOOL TESTDATA_DIR
set -u
qntool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
doc="$data/editing/ops.xml"
failed=0

fail() {
  echo "$1"
  failed=1
}

printf 'select /0/2 0 /0/2 6\n417 emphasis\nselect /0/2 1\n20108\n' >"$work/wrap"
"$qntool" edit "$doc" "$work/wrap" -o "$work/wrapped.xml" 2>"$work/wrap.err"
[ $? -eq 0 ] || fail "wrap: exit $?"
grep -q '<para><emphasis>Second</emphasis></para><para> para</para>' "$work/wrapped.xml" || fail "wrap: no edit in the output"
grep -q '^done 2 redo 0 changes 2$' "$work/wrap.err" || fail "wrap: counts"
grep -q '^Selection.Surround "emphasis"$' "$work/wrap.err" || fail "wrap: statement"

printf 'select /0/2 0\n20310\nselect /0/2 6\n20314 s:product\nundo\nundo\n' >"$work/undo"
"$qntool" edit "$doc" "$work/undo" -o "$work/undone.xml" 2>"$work/undo.err"
"$qntool" edit "$doc" /dev/null -o "$work/read.xml" 2>/dev/null
cmp -s "$work/undone.xml" "$work/read.xml" || fail "undo: the document is not as it was read"
grep -q '^done 0 redo 2 changes 0$' "$work/undo.err" || fail "undo: counts"

printf 'select /0/2 0 /0/2 6\ntype Third\nselect /0/2 0\n20310\nundo\nredo\n' >"$work/redo"
"$qntool" edit "$doc" "$work/redo" -o "$work/redone.xml" 2>"$work/redo.err"
[ $? -eq 0 ] || fail "redo: exit $?"
grep -q "<para><!---->Third para</para>" "$work/redone.xml" || fail "redo: typed text and comment not in the output"
grep -q '^done 2 redo 0 changes 2$' "$work/redo.err" || fail "redo: counts"

printf 'select /0/2 0\n20304 section\n' >"$work/refused"
"$qntool" edit "$doc" "$work/refused" >/dev/null 2>&1
[ $? -eq 1 ] || fail "refused: expected exit 1"

printf 'select /9 0\n' >"$work/bad"
"$qntool" edit "$doc" "$work/bad" >/dev/null 2>&1
[ $? -eq 64 ] || fail "bad step: expected exit 64"

# An SGML document written to standard output is text, not character references.
printf '<!DOCTYPE doc [\n<!ELEMENT doc - - (p+)>\n<!ELEMENT p - - (#PCDATA)>\n]>\n<doc><p>Before</p></doc>\n' >"$work/small.sgml"
printf 'select /0/0 3\nkey \\r\n' >"$work/split"
"$qntool" edit "$work/small.sgml" "$work/split" >"$work/split.out" 2>/dev/null
grep -qx '<doc><p>Bef</p><p>ore</p></doc>' "$work/split.out" || fail "SGML to standard output: $(tail -1 "$work/split.out")"

"$qntool" edit "$work/missing.xml" "$work/wrap" >/dev/null 2>&1
[ $? -eq 2 ] || fail "missing document: expected exit 2"

exit $failed
