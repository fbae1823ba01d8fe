#!/usr/bin/env bash
# qntool roundtrip, on both roads (well-formed and --validate), over the
# documents that Debian's packages ship: DocBook SGML and XML, HTML 4.01,
# XHTML 1.0 and LinuxDoc. Each opens, is written, and the written file opens
# again and is written identically; an XML document keeps its canonical form,
# an SGML document its ESIS (onsgmls on both). SGML stays SGML: no XML declaration is added, a
# DOCTYPE naming its DTD by the keyword SYSTEM alone keeps it, and an omitted
# document-element start tag is written out. Skips (exit 77) when none of the
# documents is installed.
# Usage: roundtrip_debian_documents.sh QNTOOL DOCUMENT_LIST
set -u
qntool=$1
list=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache

# The documents named in the list (testdata/debian-documents.txt) for the
# round trip, those of them that are installed; a compressed one is read
# decompressed.
documents=()
while read -r use _ path; do
  [ "$use" = roundtrip ] && [ -f "$path" ] || continue
  if [ "${path%.gz}" != "$path" ]; then
    out=$work/$(basename "$path" .gz)
    zcat "$path" >"$out" || continue
    path=$out
  fi
  documents+=("$path")
done < <(grep -v '^#' "$list")
[ ${#documents[@]} -gt 0 ] || { echo "no Debian documents installed: round trip skipped"; exit 77; }

source "$(dirname "$0")/../../../scripts/run-each.sh"

fail() {
  echo "$1"
  failed=1
}

check() {
  local doc=$1 road name first second messages own
  own=$(mktemp -d "$work/doc.XXXXXX")
  for road in "" --validate; do
    name=$(basename "$doc")${road:+-validated}
    first=$own/$name.1 second=$own/$name.2 messages=$own/$name.messages
    "$qntool" roundtrip $road "$doc" "$first" 2>"$messages"
    [ $? -lt 2 ] || { fail "$doc $road: not read"; head -3 "$messages"; continue; }
    "$qntool" roundtrip $road "$first" "$second" 2>"$messages"
    [ $? -lt 2 ] || { fail "$doc $road: its written form is not read"; head -3 "$messages"; continue; }
    cmp -s "$first" "$second" || { fail "$doc $road: a second round trip writes otherwise"; diff "$first" "$second" | head -6; }
    if head -c 5 "$doc" | grep -q '<?xml' && command -v xmllint >/dev/null; then
      cmp -s <(xmllint --c14n --nonet "$doc" 2>/dev/null) <(xmllint --c14n --nonet "$first" 2>/dev/null) ||
        fail "$doc $road: the canonical form changed"
    fi
    case $doc in
      *.sgml)
        head -c 5 "$first" | grep -q '<?xml' && fail "$doc $road: an SGML document was written with an XML declaration" ;;
    esac
    if ! head -c 5 "$doc" | grep -q '<?xml' && command -v onsgmls >/dev/null; then
      cmp -s <(onsgmls -bUTF-8 "$doc" 2>/dev/null) <(onsgmls -bUTF-8 "$first" 2>/dev/null) || {
        fail "$doc $road: the ESIS changed"
        diff <(onsgmls -bUTF-8 "$doc" 2>/dev/null) <(onsgmls -bUTF-8 "$first" 2>/dev/null) | head -6
      }
    fi
    case $doc in
      */example.sgml)
        grep -q '^<!DOCTYPE linuxdoc SYSTEM>' "$first" || fail "$doc $road: the DOCTYPE lost its SYSTEM keyword"
        grep -q '^<linuxdoc><article>' "$first" || fail "$doc $road: the omitted document element was not written" ;;
    esac
  done
}

run_each check "${documents[@]}"
status=$?
echo "round trips of ${#documents[@]} Debian documents checked"
exit $status
