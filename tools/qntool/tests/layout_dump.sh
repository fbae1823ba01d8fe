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
