#!/usr/bin/env bash
# qntool dispatch on the Application object without a main window: the drop
# data outside a drop, the status-bar pane 0, Confirm with alerts off, the
# custom properties (numbered from 1, replaced in place, Empty once
# deleted), the element list's entries (sorted inserts in code-unit order,
# an entry object that outlives its entry), the attribute inspector outside
# a change, IsDocumentOpen before and after the document closes, and the
# objects that do not exist here; then the drop members outside a drop.
set -u
qntool="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -f /etc/sgml/catalog ] || { echo "no system catalog"; exit 77; }

expected='1: 0
2: ""
3: ""
4: (nothing returned)
5: (nothing returned)
6: true
7: 0
8: error 0x80020009: Error: no drop data object.
9: (nothing returned)
10: true
11: NameVariantProperties #1
12: (nothing returned)
13: (nothing returned)
14: 1
15: error 0x80020009: Error: Index out of range, valid values are from 1 to Count.
16: NameVariantProperty #2
17: 3
18: (nothing returned)
19: (nothing returned)
20: Nothing
21: ElementList #3
22: ElementListItem #4
23: ElementListItem #5
24: ElementListItem #6
25: ElementListItem #7
26: ElementListItem #8
27: "B"
28: Nothing
29: 4
30: (nothing returned)
31: "a"
32: ""
33: false
34: error 0x80020009: Error: list item not found.
35: AttributeInspector #9
36: ""
37: Nothing
38: error 0x80020009: This method can only be called during On_Before_Set_Attribute_From_AI
39: error 0x80020009: This method can only be called during On_Before_Set_Attribute_From_AI
40: _Document #10
41: true
42: (nothing returned)
43: (nothing returned)
44: error 0x80004005
45: error 0x80004003
46: ""
(closed)
47: (nothing returned)
48: false
49: _Application #11'
"$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-application.txt" >"$work/out" 2>"$work/err"
got=$?
if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$expected" ]; then
  echo "FAIL: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
  exit 1
fi

# RemoveChangedNodeKey strips the key's "CN_" properties of the open document.
expected='4: (nothing returned)
5: DOMElement #1
6: (nothing returned)
7: DOMNodeList #2
8: 1
9: (nothing returned)
10: DOMNodeList #3
11: 0
12: DOMNodeList #4
13: 6'
"$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-changed-keys.txt" >"$work/out" 2>"$work/err"
got=$?
if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$expected" ]; then
  echo "FAIL changed keys: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
  exit 1
fi

# The drop members outside a drop: a Range at the selection, nothing
# dropped or under the mouse, a moved drop point, a Selection refused.
expected='3: Range #1
4: Nothing
5: Nothing
6: ""
7: ""
8: Nothing
9: Nothing
10: true
11: (nothing returned)
12: Range #2
13: "para"
14: Selection #3
15: error 0x80020009: Error: invalid Range object.
16: error 0x80020009: Error: invalid Range object.'
"$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-drop.txt" >"$work/out" 2>"$work/err"
got=$?
if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$expected" ]; then
  echo "FAIL drop members: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
  exit 1
fi
echo "ok"
