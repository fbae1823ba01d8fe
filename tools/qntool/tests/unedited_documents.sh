#!/usr/bin/env bash
# Documents opened and saved unedited, on both roads (well-formed and
# --validate): an XML document is written back byte for byte, so that no
# line break moves across a comment, an instruction or a reference; an SGML
# document keeps its ESIS as onsgmls reads it, so that no character becomes a
# reference to an entity the DTD gives another meaning.
# Usage: unedited_documents.sh QNTOOL TESTDATA_DIR
set -u
qntool=$1
data=$2/unedited
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache
failed=0
fail() {
  echo "$1"
  failed=1
}

for doc in "$data"/*.xml "$data"/*.sgm; do
  for road in "" --validate; do
    out=$work/$(basename "$doc")${road:+-validated}
    "$qntool" roundtrip $road "$doc" "$out" 2>"$work/messages"
    [ $? -lt 2 ] || { fail "$doc $road: not read"; head -3 "$work/messages"; continue; }
    case $doc in
      *.xml)
        cmp -s "$doc" "$out" || { fail "$doc $road: written otherwise"; diff "$doc" "$out" | head -8; } ;;
      *.sgm)
        command -v onsgmls >/dev/null || { echo "onsgmls not installed: $doc skipped"; continue; }
        onsgmls "$doc" >"$work/before.esis" 2>/dev/null
        onsgmls "$out" >"$work/after.esis" 2>"$work/after.messages" || fail "$doc $road: the written copy is not valid"
        cmp -s "$work/before.esis" "$work/after.esis" ||
          { fail "$doc $road: the ESIS changed"; diff "$work/before.esis" "$work/after.esis" | head -8; } ;;
    esac
  done
done
exit $failed
