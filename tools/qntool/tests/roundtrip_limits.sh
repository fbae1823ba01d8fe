#!/bin/sh
# qntool roundtrip at the writer's limits, on both roads, over documents made
# here: a tree 200,000 levels deep writes back byte for byte; a document that
# begins with an SGML declaration of its own keeps it (onsgmls reads the
# saved file under it, and a second round trip writes the same bytes); one
# without gets none; attribute values past what an element holds are refused
# with a message that says so, where the attribute stands (exit 2).
# Usage: roundtrip_limits.sh QNTOOL
set -u
qntool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Compiled rules of system DTDs go to the per-user cache: keep them here.
export XDG_CACHE_HOME="$work/cache"
failed=0

fail() {
  echo "$1"
  failed=1
}

dcl=/usr/share/sgml/docbook/dtd/4.5/docbook.dcl
sample=/usr/share/doc/docbook/examples/docbk45.sgml
docbook=yes
[ -f "$dcl" ] && [ -f "$sample" ] && [ -f /etc/sgml/catalog ] || docbook=

# ---- The fixtures ----
awk 'BEGIN {
  printf "<?xml version=\"1.0\"?>\n<!DOCTYPE a [\n<!ELEMENT a (#PCDATA | a)*>\n]>\n"
  for (i = 0; i < 200000; i++) printf "<a>x"
  for (i = 0; i < 200000; i++) printf "</a>"
  printf "\n"
}' >"$work/deep.xml"
# values W units long beside one of 40,000: with the terminators, 65,535
# units fill an element, 65,536 pass what it holds at the second value.
values() {
  awk -v w="$1" 'BEGIN {
    printf "<?xml version=\"1.0\"?>\n<!DOCTYPE doc [<!ELEMENT doc (rec)*><!ELEMENT rec EMPTY>\n"
    printf "<!ATTLIST rec a CDATA #IMPLIED b CDATA #IMPLIED>]>\n<doc><rec a=\""
    for (i = 0; i < 40000; i++) printf "v"
    printf "\" b=\""
    for (i = 0; i < w; i++) printf "w"
    printf "\"/></doc>\n"
  }'
}
values 25533 >"$work/full-values.xml"
values 25534 >"$work/long-values.xml"
if [ -n "$docbook" ]; then
  cat "$dcl" "$sample" >"$work/own-declaration.sgml"
  # A declaration changed by hand: names of up to 100 characters, and an ID
  # that only it allows.
  sed 's/NAMELEN  *44/NAMELEN 100/' "$dcl" >"$work/namelen100.dcl"
  grep -q 'NAMELEN 100' "$work/namelen100.dcl" || fail "docbook.dcl changed: no NAMELEN 44 to raise"
  id=$(awk 'BEGIN { for (i = 0; i < 60; i++) printf "i" }')
  { cat "$work/namelen100.dcl"
    printf '<!DOCTYPE book PUBLIC "-//OASIS//DTD DocBook V4.5//EN">\n'
    printf '<book id="%s"><title>T</title><chapter><title>C</title><para>p</para></chapter></book>\n' "$id"
  } >"$work/namelen100.sgml"
  cp "$sample" "$work/without-declaration.sgml"
fi

# ---- The checks ----
# same DOC OUT: the saved file is the document byte for byte.
same() { cmp -s "$1" "$2" || fail "$1: written back otherwise"; }

# keeps DECLARATION DOC OUT: the saved file begins with the declaration as
# written, onsgmls reads it under that declaration, and a second round trip
# writes the same bytes.
keeps() {
  size=$(wc -c <"$1")
  head -c "$size" "$3" | cmp -s - "$1" || fail "$2: the saved file does not begin with its own SGML declaration"
  onsgmls -s "$3" >"$work/onsgmls" 2>&1 || { fail "$2: onsgmls refuses the saved file"; cat "$work/onsgmls"; }
  "$qntool" roundtrip $road "$3" "$3.again" 2>/dev/null || fail "$2: the saved file does not read again"
  cmp -s "$3" "$3.again" || fail "$2: a second round trip writes otherwise"
}

# refused DOC OUT: exit 2 with the limit named at the attribute's place,
# nothing written and no word of memory.
refused() {
  [ ! -e "$2" ] || fail "$1: written although refused"
  grep -q "line 4, character 40015: An element's attribute values may hold at most 65,535 characters" "$work/messages" ||
    fail "$1: the limit is not told at the attribute's place"
  grep -q "element rec pass that at its attribute b" "$work/messages" || fail "$1: the element and the attribute are not named"
  ! grep -qi memory "$work/messages" || fail "$1: the refusal speaks of memory"
}

# Each line: document, road (- well-formed, v validating), exit, check.
cases="deep.xml - 0 same
deep.xml v 0 same
full-values.xml - 0 same
full-values.xml v 0 same
long-values.xml - 2 refused
long-values.xml v 2 refused"
[ -n "$docbook" ] && cases="$cases
own-declaration.sgml - 0 keeps:$dcl
own-declaration.sgml v 0 keeps:$dcl
namelen100.sgml v 0 keeps:$work/namelen100.dcl
without-declaration.sgml v 0 plain"
[ -n "$docbook" ] || echo "DocBook SGML 4.5 or /etc/sgml/catalog not installed: the declaration cases skipped"

while read -r doc how code check; do
  road=
  [ "$how" = v ] && road=--validate
  out="$work/out-$how-$doc"
  "$qntool" roundtrip $road "$work/$doc" "$out" 2>"$work/messages"
  rc=$?
  [ "$rc" -eq "$code" ] || { fail "$doc ($how): exit $rc, expected $code"; cat "$work/messages"; }
  case $check in
    same) same "$work/$doc" "$out" ;;
    refused) refused "$doc ($how)" "$out" ;;
    keeps:*) keeps "${check#keeps:}" "$doc ($how)" "$out" ;;
    plain) ! grep -q '<!SGML' "$out" || fail "$doc: a declaration was added" ;;
  esac
done <<EOF
$cases
EOF
exit $failed
