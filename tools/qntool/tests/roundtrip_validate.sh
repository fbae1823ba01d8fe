#!/bin/sh
# qntool roundtrip --validate opens a document as the editor does and saves
# it: an element that the DTD does not declare is reported (exit 1) and
# written back with its attributes and content, XML and SGML alike, and a
# second round trip writes the same again. Debian's DocBook XML sample with
# an element added is checked too when it is installed.
# Usage: roundtrip_validate.sh QNTOOL TESTDATA_DIR
set -u
qntool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Compiled rules of system DTDs go to the per-user cache: keep them here.
export XDG_CACHE_HOME="$work/cache"
cp "$data"/undeclared/* "$work"/
failed=0

fail() {
  echo "$1"
  failed=1
}

# check DOCUMENT TEXT: the validating round trip of DOCUMENT keeps TEXT.
check() {
  doc=$1 text=$2
  out="$work/out-$(basename "$doc")"
  "$qntool" roundtrip --validate "$doc" "$out" 2>"$work/messages"
  rc=$?
  [ "$rc" -eq 1 ] || fail "$doc: exit $rc, expected 1 (errors in the input)"
  grep -q 'Unknown element' "$work/messages" || fail "$doc: the undeclared element was not reported"
  grep -qF "$text" "$out" || { fail "$doc: the element was not written back"; cat "$out"; }
  "$qntool" roundtrip --validate "$out" "$out.again" 2>/dev/null
  cmp -s "$out" "$out.again" || fail "$doc: a second round trip writes otherwise"
}

for doc in undeclared.xml undeclared.sgm; do
  check "$work/$doc" '<note kind="aside" n="2">inside <em>this</em></note>'
done

# The well-formed road declares every name met: no errors there.
"$qntool" roundtrip "$work/undeclared.xml" "$work/wellformed.xml" 2>/dev/null || fail "roundtrip without --validate failed"
grep -qF '<note kind="aside" n="2">' "$work/wellformed.xml" || fail "roundtrip without --validate lost the element"

sample=/usr/share/doc/docbook-xml/examples/test-4.5.xml
if [ -f "$sample" ] && [ -f /etc/sgml/catalog ]; then
  sed 's#^foo$#foo <gadget kind="x" level="2">a <emphasis>new</emphasis> thing</gadget> done#' "$sample" >"$work/docbook.xml"
  grep -q gadget "$work/docbook.xml" || fail "the DocBook sample changed: no place for the added element"
  check "$work/docbook.xml" '<gadget kind="x" level="2">a <emphasis>new</emphasis> thing</gadget>'
  "$qntool" roundtrip --validate "$sample" "$work/plain.xml" 2>/dev/null || fail "the DocBook sample itself is not valid"
else
  echo "DocBook XML 4.5 sample or /etc/sgml/catalog not installed: that check skipped"
fi
exit $failed
