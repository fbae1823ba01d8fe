#!/usr/bin/env bash
# qntool dispatch: the Selection's edits on DocBook 4.5 documents through the
# system catalogs, each one undo step that records its statement; its name,
# attribute and change-state queries; the document's custom properties.
set -u
qntool="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
[ -f /etc/sgml/catalog ] || { echo "no system catalog"; exit 77; }

# name, script lines, expected stdout, expected last line of the document,
# expected stderr (the done and redo counts, then the statements).
check() {
  local name=$1 script=$2 out=$3 doc=$4 err=$5 file=${6:-$data/automation/docbook-para.xml}
  printf '%s\n' "$script" >"$work/script.txt"
  "$qntool" dispatch "$file" "$work/script.txt" -o "$work/saved.xml" --record >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$out" ] || [ "$(tail -n 1 "$work/saved.xml")" != "$doc" ] ||
     [ "$(cat "$work/err")" != "$err" ]; then
    echo "FAIL $name: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")', saved '$(tail -n 1 "$work/saved.xml")'"
    failures=$((failures + 1))
  fi
}

para='<article><title>Nodes</title><para>abc<emphasis>b</emphasis>def</para><!--note--><para>two</para></article>'

# An element the document type does not declare: nothing happens, S_OK.
check undeclared 'Selection.MoveToElement "para" true
Selection.InsertElement "nope"
Selection.InsertElementNS "" "nope"' "1: true
2: (nothing returned)
3: (nothing returned)" "$para" "done 0 redo 0"

# An empty name splits the container into two of its own type.
check split 'Selection.MoveToElement "para" true
Selection.SplitToElementType ""
Selection.ContainerName
Selection.Surround ""' "1: true
2: (nothing returned)
3: \"para\"
4: (nothing returned)" \
  '<article><title>Nodes</title><para></para><para>abc<emphasis>b</emphasis>def</para><!--note--><para>two</para></article>' \
  "done 1 redo 0
Selection.SplitContainer "

# A count of 0 or 1 inserts one row; either is one step, undone at once.
rows='<article><title>Rows</title><informaltable><tgroup cols="2"><tbody><row><entry></entry><entry></entry></row><row><entry>a</entry><entry>b</entry></row></tbody></tgroup></informaltable></article>'
for count in 0 1; do
  check "rows $count" "Selection.MoveToElement \"entry\" true
Selection.InsertRowsAbove $count" "1: true
2: (nothing returned)" "$rows" "done 1 redo 0
Selection.InsertRowsAbove " "$data/automation/docbook-table.xml"
done
check "rows undone" 'Selection.MoveToElement "entry" true
Selection.InsertRowsAbove 0
ActiveDocument.Undo
Selection.InsertRowsBelow 2' "1: true
2: (nothing returned)
3: true
4: (nothing returned)" \
  '<article><title>Rows</title><informaltable><tgroup cols="2"><tbody><row><entry>a</entry><entry>b</entry></row><row><entry></entry><entry></entry></row><row><entry></entry><entry></entry></row></tbody></tgroup></informaltable></article>' \
  "done 1 redo 0
Selection.InsertRowsAbove 
ActiveDocument.Undo
Selection.InsertRowsBelow 2" "$data/automation/docbook-table.xml"

# Typing is one step; the container's names and states follow.
check queries 'Selection.MoveToElement "emphasis" true
Selection.TypeText "x"
Selection.ElementName 0
Selection.ContainerName
Selection.ElementName 2
Selection.ContainerNameNS
Selection.IsParentElement "article"
Selection.IsParentElement "title"
Selection.IsValid
Selection.CanInsert "emphasis"
Selection.CanInsert "nope"
Selection.CanSplitContainer ""
Selection.InContextOfType "TableCell"
Selection.ContainerAttribute "role"
Selection.ReadOnlyContainer = -1
Selection.ReadOnly
Selection.CanInsertText
Selection.ReadOnlyContainer = 1
Selection.ReadOnly' "1: true
2: (nothing returned)
3: \"emphasis\"
4: \"emphasis\"
5: \"article\"
6: \"{}emphasis\"
7: true
8: false
9: true
10: true
11: false
12: true
13: false
14: \"\"
15: (nothing returned)
16: true
17: false
18: (nothing returned)
19: false" \
  '<article><title>Nodes</title><para>abc<emphasis>xb</emphasis>def</para><!--note--><para>two</para></article>' \
  'done 1 redo 0
Selection.PasteString "x"'

# Change states in any letter case; clearing is no step and records nothing.
check states 'Selection.MoveToElement "para" true
Selection.TypeText "x"
Selection.ContainerNode
ActiveDocument.GetNodeState "contentinserted" $3
ActiveDocument.GetNodeState "AttributesChanged" $3
ActiveDocument.ClearNodeChangedStates $3 false
ActiveDocument.GetNodeState "ContentInserted" $3' "1: true
2: (nothing returned)
3: DOMElement #1
4: true
5: false
6: (nothing returned)
7: false" \
  '<article><title>Nodes</title><para>xabc<emphasis>b</emphasis>def</para><!--note--><para>two</para></article>' \
  'done 1 redo 0
Selection.PasteString "x"'

# One entry per name; numbers run from 1.
check properties 'ActiveDocument.CustomProperties
$1.Add "k" 1
$1.Add "k" "two"
$1.count
$1.item 1
$5.value
$1.item 0
$1.item "other"' '1: NameVariantProperties #1
2: (nothing returned)
3: (nothing returned)
4: 1
5: NameVariantProperty #2
6: "two"
7: error 0x80020009: Error: Index out of range, valid values are from 1 to Count.
8: Nothing' "$para" "done 0 redo 0"

[ "$failures" = 0 ] && echo "all passed"
exit "$failures"
