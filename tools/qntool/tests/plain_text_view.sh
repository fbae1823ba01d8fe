#!/bin/sh
# qntool edit in the plain-text view: typing into the markup as one typing
# run, undo and redo there, and the way back to the tree; one more undo
# gives the tree as it was read. The selection goes into the view and comes
# back; text that does not parse keeps the view and the tree.
# Usage: plain_text_view.sh QNTOOL TESTDATA_DIR
set -u
qntool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
doc="$data/valid/docbook.xml"
failed=0

fail() {
  echo "$1"
  failed=1
}

"$qntool" edit "$doc" /dev/null -o "$work/read.xml" 2>/dev/null

# Line 15 is "    <para>Text with <emphasis ...": column 14 lies after "Text".
printf 'view plain\nsrcselect 15 14\ntype  typed\nundo\nredo\nview normal\n' >"$work/typed"
"$qntool" edit "$doc" "$work/typed" -o "$work/typed.xml" 2>"$work/typed.err"
[ $? -eq 0 ] || fail "typed: exit $?: $(cat "$work/typed.err")"
grep -q '<para>Text typed with <emphasis role="strong">stress</emphasis>.</para>' "$work/typed.xml" ||
  fail "typed: the typing is not in the tree"

printf 'view plain\nsrcselect 15 14\ntype  typed\nundo\nredo\nview normal\nundo\n' >"$work/back"
"$qntool" edit "$doc" "$work/back" -o "$work/back.xml" 2>"$work/back.err"
[ $? -eq 0 ] || fail "back: exit $?"
cmp -s "$work/back.xml" "$work/read.xml" || fail "back: one more undo does not give the tree as it was read"

# "Second" (the second section's title) selected, through the view and back,
# is what typing replaces.
printf 'select /0/2/0 0 /0/2/0 6\nview plain\nview normal\ntype Last\n' >"$work/kept"
"$qntool" edit "$doc" "$work/kept" -o "$work/kept.xml" 2>"$work/kept.err"
[ $? -eq 0 ] || fail "kept: exit $?: $(cat "$work/kept.err")"
grep -q '<title>Last</title>' "$work/kept.xml" || fail "kept: the selection did not come back"

# A broken tag: the way back is refused, the view stays (srcselect works
# only there) and the tree is the one read.
printf 'view plain\nsrcselect 5 2\ntype <<\nview normal\nsrcselect 1 0\n' >"$work/broken"
"$qntool" edit "$doc" "$work/broken" -o "$work/broken.xml" 2>"$work/broken.err"
[ $? -eq 1 ] || fail "broken: exit $? (1 expected)"
grep -q 'view normal' "$work/broken.err" || fail "broken: the refused step is not named"
grep -q 'srcselect 1 0' "$work/broken.err" && fail "broken: the view was left"
cmp -s "$work/broken.xml" "$work/read.xml" || fail "broken: the tree changed"

# Validating in the view checks the text and leaves the tree and the view.
printf 'view plain\n20801\nsrcselect 1 0\n' >"$work/validate"
"$qntool" edit "$doc" "$work/validate" -o "$work/validated.xml" 2>"$work/validate.err"
[ $? -eq 0 ] || fail "validate: exit $?: $(cat "$work/validate.err")"
cmp -s "$work/validated.xml" "$work/read.xml" || fail "validate: the tree changed"

exit $failed
