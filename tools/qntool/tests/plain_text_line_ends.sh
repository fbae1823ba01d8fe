#!/bin/sh
# qntool edit through the plain-text view keeps a document's line ends: LF,
# CR LF and CR files come back with their own kind on every line, byte for
# byte apart from the typed text; a file without a break comes back as it
# is written without the visit.
# Usage: plain_text_line_ends.sh QNTOOL TESTDATA_DIR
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

cp "$doc" "$work/lf.xml"
sed 's/$/\r/' "$doc" >"$work/crlf.xml"
tr '\n' '\r' <"$doc" >"$work/cr.xml"
# Line 14 is "    <title>Second</title>": column 18 lies after "Second".
printf 'view plain\nsrcselect 14 18\ntype er\nview normal\n' >"$work/typed"
for kind in lf crlf cr; do
  "$qntool" edit "$work/$kind.xml" "$work/typed" -o "$work/$kind.out" 2>"$work/$kind.err"
  [ $? -eq 0 ] || fail "$kind: exit $?: $(cat "$work/$kind.err")"
  grep -q '<title>Seconder</title>' "$work/$kind.out" || fail "$kind: the typed text is not written"
  sed 's/Seconder/Second/' "$work/$kind.out" | cmp -s - "$work/$kind.xml" || fail "$kind: the line ends or other bytes changed"
done

# Without a break the document's line ends are those it is written with.
tr -d '\n' <"$doc" >"$work/none.xml"
"$qntool" edit "$work/none.xml" /dev/null -o "$work/none.read" 2>/dev/null
printf 'view plain\nsrcselect 1 1 1 2\ntype <\nview normal\n' >"$work/retyped"
"$qntool" edit "$work/none.xml" "$work/retyped" -o "$work/none.out" 2>"$work/none.err"
[ $? -eq 0 ] || fail "none: exit $?: $(cat "$work/none.err")"
cmp -s "$work/none.out" "$work/none.read" || fail "none: the visit changed the line ends"

exit $failed
