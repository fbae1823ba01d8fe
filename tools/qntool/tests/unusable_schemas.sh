#!/bin/sh
# A document whose XML Schema cannot be used (an enumeration outside its
# base type, an import that cannot be read, an include cycle, a content
# model past the compiler's bound) is not read as a document without a type:
# parse --validate and edit stop with exit 2, and the reason is told.
# Usage: unusable_schemas.sh QNTOOL
set -u
qntool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
failed=0
xs='xmlns:xs="http://www.w3.org/2001/XMLSchema"'

schema() {  # schema NAME BODY
  printf '<xs:schema %s>%s</xs:schema>\n' "$xs" "$2" >"$work/$1.xsd"
  printf '<r xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="%s.xsd"/>\n' \
    "$1" >"$work/$1.xml"
}

schema enumeration '<xs:simpleType name="n"><xs:restriction base="xs:int"><xs:enumeration value="x"/></xs:restriction></xs:simpleType><xs:element name="r" type="n"/>'
schema import '<xs:import namespace="urn:x" schemaLocation="missing.xsd"/><xs:element name="r"/>'
schema cycle '<xs:include schemaLocation="cycle2.xsd"/><xs:element name="r"/>'
printf '<xs:schema %s><xs:include schemaLocation="cycle.xsd"/></xs:schema>\n' "$xs" >"$work/cycle2.xsd"
schema bound '<xs:element name="r"><xs:complexType><xs:sequence><xs:element name="a" maxOccurs="300000"/></xs:sequence></xs:complexType></xs:element>'
printf 'select /0 0\n' >"$work/script"

for kind in enumeration import cycle bound; do
  "$qntool" parse --validate "$work/$kind.xml" >"$work/output" 2>&1
  status=$?
  [ $status -eq 2 ] || { echo "$kind: parse --validate exit $status, expected 2"; cat "$work/output"; failed=1; }
  grep -q "The schema .*/$kind.xsd cannot be used" "$work/output" ||
    { echo "$kind: the reason is not told"; cat "$work/output"; failed=1; }
  "$qntool" edit "$work/$kind.xml" "$work/script" -o "$work/edited.xml" >"$work/output" 2>&1
  status=$?
  [ $status -eq 2 ] || { echo "$kind: edit exit $status, expected 2"; cat "$work/output"; failed=1; }
  [ ! -e "$work/edited.xml" ] || { echo "$kind: edit wrote the document"; failed=1; }
done
exit $failed
