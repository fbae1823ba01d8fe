#!/usr/bin/env bash
# qntool dispatch on the Document object: its file, kind and history
# members, a close that asks about unsaved changes, the custom document
# properties, the factories and queries, the Selection and the Documents
# collection, on DocBook, XHTML and HTML.
set -u
qntool="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
[ -f /etc/sgml/catalog ] || { echo "no system catalog"; exit 77; }

check() {  # name, expected stdout, expected last line of the saved document ("" for none), command...
  local name=$1 out=$2 doc=$3
  shift 3
  rm -f "$work/saved.xml"
  "$@" >"$work/out" 2>"$work/err"
  local got=$? saved=""
  [ -f "$work/saved.xml" ] && saved=$(tail -n 1 "$work/saved.xml")
  if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$out" ] || [ "$saved" != "$doc" ]; then
    echo "FAIL $name: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")', saved '$saved'"
    failures=$((failures + 1))
  fi
}

# Saved = False makes the close ask (and Cancel keeps the document); a
# saved document closes without a question and answers no more, in its two
# texts (ValidationErrorList's ends in a full stop).
check members '3: "docbook-para.xml"
4: "docbook-para.xml"
5: true
6: false
7: false
8: true
9: false
10: 0
11: true
12: false
13: error 0x80004001
14: Range #1
15: "#document"
16: 9
17: true
18: (nothing returned)
19: false
(asked to save the changes: Cancel)
20: (nothing returned)
21: "docbook-para.xml"
22: (nothing returned)
(closed)
23: (nothing returned)
24: ""
25: error 0x80020009: Error: Invalid document object.
26: false
27: error 0x80020009: Error: Invalid document object' "" \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-document.txt"

# ViewType reads back what its put switched to, each switch a step of the
# history that leaves the document unchanged.
check views '3: 0
4: (nothing returned)
5: 1
6: true
7: 0
8: true
9: 1
10: (nothing returned)
11: 0
12: (nothing returned)
13: 0
14: true' "" \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-views.txt"

# The preview address and program read back what was put, and change
# nothing of the document; a tool run has no previous view, structure pane
# or macro files; the drop members answer outside a drop.
check display '6: ""
7: (nothing returned)
8: "file:///tmp/preview.html"
9: (nothing returned)
10: "firefox"
11: -1
12: false
13: (nothing returned)
14: ""
15: ""
16: true
17: error 0x80020009: Error: no drop data object.
18: true
19: false' "" \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-display.txt"

# Undo 3 undoes three steps, Redo 2 redoes two; UndoClear leaves nothing to undo.
check undo '2: DOMElement #1
3: DOMElement #2
4: DOMElement #2
5: DOMElement #3
6: DOMElement #3
7: DOMElement #4
8: DOMElement #4
9: false
10: true
11: true
12: true
13: true
14: (nothing returned)
15: false
16: (nothing returned)
17: "Renamed"' \
  '<article><title>Nodes</title><para>abc<emphasis>b</emphasis>def</para><!--note--><para>two</para><para></para></article>' \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-undo.txt" -o "$work/saved.xml"

# The properties walk their buckets: Status, Author, Title added are items
# Title, Author, Status (with a and A, which are two entries, between the
# last two); a kept entry reads its value again; a kept collection counts
# 0 after the close.
check properties '2: DocumentProperties #1
3: (nothing returned)
4: (nothing returned)
5: (nothing returned)
6: (nothing returned)
7: (nothing returned)
8: 5
9: DocumentProperty #2
10: DocumentProperty #3
11: DocumentProperty #4
12: "Title"
13: "Author"
14: "Status"
15: DocumentProperty #5
16: DocumentProperty #6
17: "1"
18: "2"
19: (nothing returned)
20: 5
21: error 0x80020009: Error: Invalid name.
22: error 0x80020009: Error: Index out of range, valid values are from 1 to Count.
23: Nothing
24: (nothing returned)
25: ""
26: (nothing returned)
27: "back"
28: error 0x80020009: Error: Index not a valid type. Index must be a string or a number.
(closed)
29: (nothing returned)
30: 0
31: (nothing returned)
32: 0
33: ""' "" \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-properties.txt"

# prefix2 when prefix and prefix1 are taken (without case); the factories
# with their errors; two text nodes appended stay two.
check factories '3: "p2"
4: "q4"
5: "r"
6: "p5"
7: DOMElement #1
8: Nothing
9: DOMElement #2
10: error 0x80020009: Unknown element, unable to create.
11: DOMElement #3
12: DOMText #4
13: DOMText #5
14: DOMText #4
15: DOMText #5
16: DOMText #4
17: DOMText #5
18: error 0x80020009: Error: invalid entity name.
19: DOMComment #6
20: DOMProcessingInstruction #7
21: DOMCDATASection #8
22: DOMCharacterReference #9
23: DOMElement #3
24: Null
25: Nothing
26: error 0x80020009: Error: unable to clone a document node.
27: false
28: true
29: DOMEntityReference #10' \
  '<article><title>Ids</title><para id="P">one</para><para id="p1">two</para><para id="q3">three</para><para>onetwo</para></article>' \
  "$qntool" dispatch "$data/automation/docbook-ids.xml" "$data/automation/docbook-factories.txt" -o "$work/saved.xml"

# The kinds: XHTML is XML; an HTML document counts as SGML too. A path
# without a separator has an empty Path.
printf 'ActiveDocument.IsXML\nActiveDocument.IsSGML\nActiveDocument.IsHTML\nActiveDocument.Path\n' >"$work/kinds.txt"
check xhtml '1: true
2: false
3: false
4: "'"$data"'/automation"' "" \
  "$qntool" dispatch "$data/automation/xhtml-para.xml" "$work/kinds.txt" --catalog "$data/valid/catalog"
cp "$data/sgml-real/html401.sgm" "$work/page.html"
check html '1: false
2: true
3: true
4: ""' "" \
  bash -c 'cd "$1" && "$2" dispatch page.html kinds.txt' - "$work" "$qntool"

# The Selection: moves into the next and previous elements, placing on the
# Document and on nodes of other trees, with no document every member
# answering empty; the Documents collection holds the one document.
check selection '2: 1
3: _Document #1
4: Nothing
5: Nothing
6: _Document #1
7: true
8: Nothing
9: true
10: DOMElement #2
11: true
12: DOMElement #3
13: (nothing returned)
14: true
15: (nothing returned)
16: true
17: (nothing returned)
18: true
19: true
20: DOMElement #4
21: false
22: DOMElement #4
23: false
24: false
25: true
26: DOMElement #4
27: (nothing returned)
28: false
29: (nothing returned)
30: false
31: Nothing
32: error 0x80020009: Error: Unable to select node.
33: DOMElement #5
34: error 0x80020009: Node not in this document.
35: error 0x80020009: Error: Invalid node.
36: error 0x80020009: Error: invalid Range object.
(closed)
37: (nothing returned)
38: 0
39: Nothing
40: (nothing returned)
41: false
42: Nothing
43: Nothing' "" \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-selection.txt"

# The entity declarations: a new name, a change of the same kind, a change
# of kind refused, a delete and its undo; the subset keeps what was declared.
check entities '2: false
3: (nothing returned)
4: true
5: error 0x80020009: Error: Cannot change entity type.
6: (nothing returned)
7: (nothing returned)
8: error 0x80020009: Error: Cannot change entity type.
9: (nothing returned)
10: false
11: (nothing returned)
12: true
13: true' \
  '<article><title>Nodes</title><para>abc<emphasis>b</emphasis>def</para><!--note--><para>two</para></article>' \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-entities.txt" -o "$work/saved.xml"
if ! grep -q '<!ENTITY me "Myself">' "$work/saved.xml" || ! grep -q '<!ENTITY chap SYSTEM "chap.xml">' "$work/saved.xml"; then
  echo "FAIL entities: the subset of the saved document: $(head -n 6 "$work/saved.xml")"
  failures=$((failures + 1))
fi

# A node's rendered content: set and read, undone and redone without a
# change to the document, taken away by an empty text; a node of another
# tree has none.
check rendered '2: DOMElement #1
3: DOMElement #2
4: ""
5: (nothing returned)
6: "shown"
7: true
8: true
9: ""
10: true
11: (nothing returned)
12: ""
13: DOMElement #3
14: ""' "" \
  "$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-rendered.txt"

# CreatePreviewFile writes the editor's preview copy, which goes with the editor.
printf 'ActiveDocument.CreatePreviewFile\n' >"$work/preview.txt"
preview=$("$qntool" dispatch "$data/automation/docbook-para.xml" "$work/preview.txt" 2>&1)
preview_file=${preview#1: \"}
preview_file=${preview_file%\"}
if [[ "$preview" != '1: "'*'.xml"' ]] || [ -e "$preview_file" ]; then
  echo "FAIL preview: '$preview'"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ]
