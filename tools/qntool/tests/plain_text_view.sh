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

# Line 15 is "    <para>Text with <emphasis ...": column 15 lies after "Text".
printf 'view plain\nsrcselect 15 15\ntype  typed\nundo\nredo\nview normal\n' >"$work/typed"
"$qntool" edit "$doc" "$work/typed" -o "$work/typed.xml" 2>"$work/typed.err"
[ $? -eq 0 ] || fail "typed: exit $?: $(cat "$work/typed.err")"
grep -q '<para>Text typed with <emphasis role="strong">stress</emphasis>.</para>' "$work/typed.xml" ||
  fail "typed: the typing is not in the tree"

# Undoing the way back returns to the view with the typed text; undoing the
# typing gives the tree as it was read.
printf 'view plain\nsrcselect 15 15\ntype  typed\nundo\nredo\nview normal\nundo\n' >"$work/back"
"$qntool" edit "$doc" "$work/back" -o "$work/back.xml" 2>"$work/back.err"
[ $? -eq 0 ] || fail "back: exit $?"
grep -q '<para>Text typed with' "$work/back.xml" || fail "back: the undo did not return to the typed text"
printf 'view plain\nsrcselect 15 15\ntype  typed\nview normal\nundo\nundo\n' >"$work/start"
"$qntool" edit "$doc" "$work/start" -o "$work/start.xml" 2>"$work/start.err"
[ $? -eq 0 ] || fail "start: exit $?: $(cat "$work/start.err")"
cmp -s "$work/start.xml" "$work/read.xml" || fail "start: undoing the way back and the typing does not give the tree as it was read"

# "Second" (the second section's title) selected, through the view and back,
# is what typing replaces.
printf 'select /0/2/0 0 /0/2/0 6\nview plain\nview normal\ntype Last\n' >"$work/kept"
"$qntool" edit "$doc" "$work/kept" -o "$work/kept.xml" 2>"$work/kept.err"
[ $? -eq 0 ] || fail "kept: exit $?: $(cat "$work/kept.err")"
grep -q '<title>Last</title>' "$work/kept.xml" || fail "kept: the selection did not come back"

# A broken tag: the way back is refused, the view stays (srcselect works
# only there); taking the tag back out leaves the view with the tree read.
printf 'view plain\nsrcselect 5 3\ntype <<\nview normal\nsrcselect 1 1\nundo\nview normal\n' >"$work/broken"
"$qntool" edit "$doc" "$work/broken" -o "$work/broken.xml" 2>"$work/broken.err"
[ $? -eq 1 ] || fail "broken: exit $? (1 expected)"
grep -q 'step 4: view normal' "$work/broken.err" || fail "broken: the refused step is not named"
grep -q 'srcselect 1 1' "$work/broken.err" && fail "broken: the view was left"
cmp -s "$work/broken.xml" "$work/read.xml" || fail "broken: the tree changed"

# Validating in the view checks the text and leaves the tree and the view.
printf 'view plain\n20801\nsrcselect 1 1\n' >"$work/validate"
"$qntool" edit "$doc" "$work/validate" -o "$work/validated.xml" 2>"$work/validate.err"
[ $? -eq 0 ] || fail "validate: exit $?: $(cat "$work/validate.err")"
cmp -s "$work/validated.xml" "$work/read.xml" || fail "validate: the tree changed"

# View > Validation Results in the view is carried out there: the run goes
# on in the view.
printf 'view plain\n20213\nsrcselect 1 1\n' >"$work/results"
"$qntool" edit "$doc" "$work/results" -o "$work/results.xml" 2>"$work/results.err"
[ $? -eq 0 ] || fail "results: exit $?: $(cat "$work/results.err")"

# Columns count from 1: "14 1" is before the first character of line 14
# ("    <title>Second</title>"), "14 18" after "Second"; a column 0 is no
# column.
printf 'view plain\nsrcselect 14 1 14 18\ntype     <title>Last\nview normal\n' >"$work/first"
"$qntool" edit "$doc" "$work/first" -o "$work/first.xml" 2>"$work/first.err"
[ $? -eq 0 ] || fail "first column: exit $?: $(cat "$work/first.err")"
grep -q '^    <title>Last</title>' "$work/first.xml" || fail "first column: the selection is not line 14's first 17 characters"
printf 'view plain\nsrcselect 9 0\n' >"$work/zero"
"$qntool" edit "$doc" "$work/zero" -o "$work/zero.xml" 2>/dev/null
[ $? -eq 64 ] || fail "column 0: exit $? (64 expected)"

# A script that ends in the plain-text view writes what was typed there;
# when that text does not parse, nothing is written and the run says so.
printf 'view plain\nsrcselect 15 15\ntype  typed\n' >"$work/ends"
"$qntool" edit "$doc" "$work/ends" -o "$work/ends.xml" 2>"$work/ends.err"
[ $? -eq 0 ] || fail "ends in the view: exit $?: $(cat "$work/ends.err")"
grep -q '<para>Text typed with' "$work/ends.xml" || fail "ends in the view: the typed text is not written"
printf 'view plain\nsrcselect 5 3\ntype <<\n' >"$work/endsbroken"
"$qntool" edit "$doc" "$work/endsbroken" -o "$work/endsbroken.xml" 2>"$work/endsbroken.err"
[ $? -eq 1 ] || fail "ends broken: exit $? (1 expected)"
[ -e "$work/endsbroken.xml" ] && fail "ends broken: a document was written"
grep -q 'does not parse' "$work/endsbroken.err" || fail "ends broken: the run does not say why nothing was written"

exit $failed
