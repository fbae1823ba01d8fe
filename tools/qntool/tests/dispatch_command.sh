#!/usr/bin/env bash
# qntool dispatch: late-bound calls on a DocBook and an XHTML document's
# node objects: the text nodes beside an element, one object per node, the
# Document object as the document element's parent, the tree operations
# with their errors, attribute values as plain text, and the saved
# document, still valid.
set -u
qntool="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
[ -f /etc/sgml/catalog ] || { echo "no system catalog"; exit 77; }

check() {  # name, expected stdout, expected document, command...
  local name=$1 out=$2 doc=$3
  shift 3
  "$@" -o "$work/saved.xml" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$out" ] || [ "$(tail -n 1 "$work/saved.xml")" != "$doc" ]; then
    echo "FAIL $name: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")', saved '$(tail -n 1 "$work/saved.xml")'"
    failures=$((failures + 1))
  fi
}

check docbook "1: DOMElement #1
2: DOMElement #2
3: DOMElement #3
4: DOMText #4
5: DOMElement #5
6: DOMText #6
7: DOMText #6
8: _Document #7
9: DOMComment #8
10: false
11: DOMElement #3
12: Nothing
13: DOMElement #3
14: DOMElement #1
15: DOMElement #9
16: DOMText #10
17: DOMElement #5" \
  '<article><title>Nodes</title><!--note--><para>two</para><para>abc<emphasis>b</emphasis>def</para></article>' \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-walk.txt"

check xhtml "1: DOMElement #1
2: DOMElement #2
3: DOMElement #3
4: DOMText #4
5: DOMElement #5
6: DOMText #6
7: DOMText #6
8: DOMElement #1
9: DOMComment #7
10: false
11: DOMComment #7
12: error 0x80020009: Unable to remove node, not a child.
13: error 0x80020009: Error: cannot insert an ancestor of this node.
14: _Document #8" \
  '<html xmlns="http://www.w3.org/1999/xhtml"><head><title>Nodes</title></head><body><!--note--><p>abc<b>x</b>def</p><p>two</p></body></html>' \
  "$qntool" dispatch "$data/automation/xhtml-para.xml" "$data/automation/xhtml-walk.txt" --catalog "$data/valid/catalog"

# A DOM value is plain text: "&" and "<" are stored as references, a typed
# reference is text too, and the values read back as they were given.
printf '%s\n' 'ActiveDocument.firstChild' '$1.firstChild' '$2.nextSibling' '$3.setAttribute "role" "AT&T <x>"' \
  '$3.getAttribute "role"' '$3.setAttribute "xreflabel" "&amp; &#65;"' '$3.getAttribute "xreflabel"' >"$work/values.txt"
check "plain-text values" '1: DOMElement #1
2: DOMElement #2
3: DOMElement #3
4: (nothing returned)
5: "AT&T <x>"
6: (nothing returned)
7: "&amp; &#65;"' \
  '<article><title>Nodes</title><para role="AT&amp;T &lt;x>" xreflabel="&amp;amp; &amp;#65;">abc<emphasis>b</emphasis>def</para><!--note--><para>two</para></article>' \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$work/values.txt"
if command -v xmllint >/dev/null; then
  [ "$(xmllint --xpath 'string(//para/@role)' "$work/saved.xml" 2>&1)" = "AT&T <x>" ] \
    || { echo "FAIL plain-text values: xmllint reads '$(xmllint --xpath 'string(//para/@role)' "$work/saved.xml" 2>&1)'"; failures=$((failures + 1)); }
fi

printf 'ActiveDocument.firstChild\n$1.noSuchMember\n' >"$work/unknown.txt"
"$qntool" dispatch "$data/automation/docbook-para.xml" "$work/unknown.txt" >"$work/out" 2>&1
grep -q "^2: error 0x80020006" "$work/out" || { echo "FAIL unknown member: $(cat "$work/out")"; failures=$((failures + 1)); }
printf 'Nobody.firstChild\n' >"$work/bad.txt"
"$qntool" dispatch "$data/automation/docbook-para.xml" "$work/bad.txt" >"$work/out" 2>&1
[ $? = 64 ] && grep -q "line 1: Nobody.firstChild cannot be read" "$work/out" || { echo "FAIL bad line: $(cat "$work/out")"; failures=$((failures + 1)); }

[ "$failures" = 0 ] && echo "all passed"
exit "$failures"
