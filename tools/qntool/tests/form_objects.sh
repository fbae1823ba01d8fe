#!/bin/sh
# qntool form add and the form file commands over every kind of form object:
# a form with one object of each kind reads back and writes the same bytes;
# script members set on the way are kept; a class or member that does not
# exist is refused and writes nothing.
# Usage: form_objects.sh QNTOOL
set -u
qntool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "$1"
  failed=1
}

form=$work/all.qft
"$qntool" form new "$form" "Order" 360 220 || fail "form new"
top=0
for kind in CEditCtrlOb CMLEditOb CComboRt CListBoxRt CCheckRt CRadioRt CSpinnerRt CSliderRt CBtnRteOb \
            CTextOb CTextRt CBorderOb CGraphRt CRectOb CHiliteOb CBitmapOb CPolyLineOb CConnectOb; do
  "$qntool" form add "$form" "$form" "$kind" "Object$top" 10 "$top" 110 $((top + 20)) || fail "form add $kind"
  top=$((top + 25))
done
"$qntool" form add "$form" "$form" CBtnRteOb OK 200 10 300 40 Text=OK ButtonType=1 Default=1 || fail "members of a button"
"$qntool" form add "$form" "$form" CConnectOb Feed 200 60 300 100 Text=feeds || fail "the label of a connector"
"$qntool" form roundtrip "$form" "$work/again.qft" || fail "roundtrip of a form of every kind"
cmp -s "$form" "$work/again.qft" || fail "the form written again differs"
dump=$("$qntool" form dump "$form") || fail "form dump"
for kind in CEditCtrlOb CSliderRt CBitmapOb CConnectOb; do
  echo "$dump" | grep -q "$kind" || fail "the dump names no $kind"
done
echo "$dump" | grep -q '"OK"' || fail "the button's name or text is not in the dump"

cp "$form" "$work/before.qft"
"$qntool" form add "$form" "$form" CNoSuchOb X 0 0 10 10 2>/dev/null && fail "an unknown class was taken"
"$qntool" form add "$form" "$form" CBtnRteOb X 0 0 10 10 NoSuchMember=1 2>/dev/null && fail "an unknown member was taken"
cmp -s "$form" "$work/before.qft" || fail "a refused add changed the file"
exit $failed
