#!/bin/sh
# qntool style normalize reads every rule of a sheet into the style sheet
# editor's pages and writes it back: a second normalisation gives the same
# text, and the computed styles of DocBook's sample are the same with the
# normalised docbookx.css as with the original.
# Usage: style_normalize.sh QNTOOL SOURCE_DIR
set -u
qntool=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
failed=0

fail() {
  echo "$1"
  failed=1
}

for sheet in /usr/share/xml/docbook/custom/simple/1.1/css/sdocbook.css /usr/share/sgml/X11/xorg.css \
  /usr/share/doc/python3/_static/basic.css "$source"/data/Display/*.css; do
  name=$(basename "$sheet")
  "$qntool" style normalize "$sheet" >"$work/$name.1" || { fail "$sheet: normalize failed"; continue; }
  "$qntool" style normalize "$work/$name.1" >"$work/$name.2" || { fail "$sheet: second normalize failed"; continue; }
  cmp -s "$work/$name.1" "$work/$name.2" || fail "$sheet: a second normalisation changes the text"
done

sample=/usr/share/doc/docbook-xml/examples/test-4.5.xml
"$qntool" style "$sample" --css "$source/data/Display/docbookx.css" >"$work/original.txt" || fail "styles of the original failed"
"$qntool" style "$sample" --css "$work/docbookx.css.1" >"$work/normalised.txt" || fail "styles of the normalised failed"
cmp -s "$work/original.txt" "$work/normalised.txt" || {
  fail "the normalised docbookx.css gives other styles"
  diff "$work/original.txt" "$work/normalised.txt" | head -20
}

"$qntool" style normalize 2>/dev/null
[ $? -eq 64 ] || fail "normalize without a sheet is no usage error"
"$qntool" style normalize "$work/missing.css" 2>/dev/null
[ $? -eq 2 ] || fail "an unreadable sheet is not fatal"
exit $failed
