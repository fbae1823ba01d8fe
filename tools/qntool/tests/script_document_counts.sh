#!/usr/bin/env bash
# qntool script --doc: a JScript walk over a document's node lists and
# attribute maps counts what libxml2 counts: the para elements, and the
# attributes (given or defaulted by the DTD) over every element, for the
# DocBook 4.5 sample and the Simplified DocBook samples; and the document
# type object names as many element types as libxml2 reads in DocBook 4.5.
set -u
qntool="$1"
source_dir="$2"
failures=0
checked=0
command -v xmllint >/dev/null || { echo "no xmllint"; exit 77; }
script='var all = ActiveDocument.getElementsByTagName("*"); var n = 0;
for (var i = 0; i < all.length; i++) n += all.item(i).attributes.length;
Host.Echo(ActiveDocument.getElementsByTagName("para").length + " " + n);'
for file in /usr/share/doc/docbook-xml/examples/test-4.5.xml /usr/share/doc/docbook-simple/examples/test-*.xml; do
  [ -f "$file" ] || continue
  paras=$(xmllint --nonet --xpath 'count(//para)' "$file" 2>/dev/null) || continue
  attributes=$(xmllint --nonet --dtdattr --xpath 'count(//@*)' "$file" 2>/dev/null) || continue
  got=$("$qntool" script --doc "$file" -e "$script" 2>&1)
  checked=$((checked + 1))
  if [ "$got" != "$paras $attributes" ]; then
    echo "FAIL $file: qntool '$got', xmllint '$paras $attributes'"
    failures=$((failures + 1))
  fi
done
[ "$checked" -gt 0 ] || { echo "no samples"; exit 77; }
sample=/usr/share/doc/docbook-xml/examples/test-4.5.xml
dtd=/usr/share/xml/docbook/schema/dtd/4.5/docbookx.dtd
if [ -f "$sample" ] && [ -f "$dtd" ]; then
  declared=$(/usr/bin/python3 "$source_dir/bench/tools/count_dtd_elements.py" "$dtd")
  got=$("$qntool" script --doc "$sample" -e 'Host.Echo(new VBArray(ActiveDocument.doctype.elementTypes).toArray().length);' 2>&1)
  if [ "$got" != "$declared" ]; then
    echo "FAIL elementTypes of DocBook 4.5: qntool '$got', libxml2 '$declared'"
    failures=$((failures + 1))
  fi
fi
[ "$failures" = 0 ] && echo "ok: $checked documents"
exit "$failures"
