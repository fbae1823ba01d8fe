#!/bin/sh
# qntool layout prints the box tree the layout tests check in, in both
# views, and refuses a width it cannot lay out at.
set -u
qntool=$1
data=$2
out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT
"$qntool" layout "$data/style/xhtml.xml" --width 300 > "$out/normal" || exit 1
cmp "$out/normal" "$data/style/xhtml.boxes" || exit 1
"$qntool" layout "$data/style/docbook.xml" --view tags > "$out/tags" || exit 1
cmp "$out/tags" "$data/style/docbook-tags.boxes" || exit 1
"$qntool" layout "$data/style/xhtml.xml" --width 0 2> /dev/null
[ $? -eq 64 ] || exit 1
"$qntool" layout "$data/style/xhtml.xml" --view outline 2> /dev/null
[ $? -eq 64 ] || exit 1
"$qntool" layout "$out/missing.xml" 2> /dev/null
[ $? -eq 2 ] || exit 1
# With --revisions the tracked changes are laid out, their authors taking
# the colours in the order met; without it the text is plain.
"$qntool" layout "$data/layout/revisions.xml" --revisions > "$out/revisions" || exit 1
grep -q '^      8 inserted para at 2 by bob {color #FF0000; text-decoration underline}$' "$out/revisions" || exit 1
grep -q '^      9 deleted para at 7 by al {color #0000FF; text-decoration line-through}$' "$out/revisions" || exit 1
grep -q '^        1 text #document 0+4 "GONE"$' "$out/revisions" || exit 1
"$qntool" layout "$data/layout/revisions.xml" > "$out/plain" || exit 1
grep -q '^      1 text para 0+9 "abINScdef"$' "$out/plain" || exit 1
# The laid-out lines: paragraphs wrap at the width, tags show in the tags-on
# view, and pages split the lines; pages of no height are refused.
"$qntool" layout "$data/layout/article.xml" --width 300 --lines > "$out/lines" || exit 1
grep -q '|This paragraph is long enough to|' "$out/lines" || exit 1
"$qntool" layout "$data/layout/article.xml" --view tags --lines > "$out/tag-lines" || exit 1
grep -q '<para>This paragraph' "$out/tag-lines" || exit 1
"$qntool" layout "$data/layout/article.xml" --pages 100 > "$out/pages" || exit 1
[ "$(head -n 1 "$out/pages")" = "0 94" ] || exit 1  # the first page ends at a line
"$qntool" layout "$data/layout/article.xml" --pages 0 2> /dev/null
[ $? -eq 2 ] || exit 1
"$qntool" layout "$data/layout/article.xml" --pages ten 2> /dev/null
[ $? -eq 64 ] || exit 1
exit 0
