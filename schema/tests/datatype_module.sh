#!/bin/sh
# The programs link neither Xerces-C nor libcurl: the datatype module brings
# them in when a schema's datatypes are first needed, and a document under a
# DTD never loads it. A module that cannot be loaded (here a broken one
# where the installed program looks first) leaves every typed value
# refused with message 63612, and the check ends cleanly.
# Usage: datatype_module.sh QNTOOL QUENTA4 TESTDATA WORK_FOLDER
set -u
qntool=$1 quenta4=$2 testdata=$3
work=$(mktemp -d "$4/datatype-module.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
failed=0
fail() {
  echo "$1"
  [ -f "$work/output" ] && cat "$work/output"
  failed=1
}

for program in "$qntool" "$quenta4"; do
  if ldd "$program" | grep -q 'xerces\|curl'; then fail "$program links Xerces-C or libcurl"; fi
done

# A schema document with a wrong date and a wrong quantity.
cp "$testdata"/schema/*.xsd "$testdata"/schema/catalog.xml "$work"/
sed 's/date="2026-12-01"/date="2026-13-01"/; s/quantity="10"/quantity="ten"/' \
  "$testdata/schema/orders.xml" >"$work/orders.xml"

LD_DEBUG=files "$qntool" parse --validate "$testdata/valid/docbook.xml" >"$work/output" 2>&1
if grep -q 'file=.*\(xerces\|curl\|datatypes\)' "$work/output"; then
  fail "a document under a DTD loaded the datatype module"
fi

LD_DEBUG=files "$qntool" parse --validate --catalog "$work/catalog.xml" "$work/orders.xml" >"$work/output" 2>&1
rc=$?
if [ "$rc" -ne 1 ] || ! grep -q 'file=.*quenta4-datatypes' "$work/output" ||
   [ "$(grep -c 'An attribute value is refused' "$work/output")" -ne 2 ]; then
  fail "the schema document: exit $rc, expected 1 with its two wrong values refused through the module"
fi

# The installed layout, with a module that is no library.
mkdir -p "$work/bin" "$work/lib/quenta"
ln "$qntool" "$work/bin/qntool" 2>/dev/null || cp "$qntool" "$work/bin/qntool"
echo 'not a library' >"$work/lib/quenta/quenta4-datatypes.so"
"$work/bin/qntool" parse --validate --catalog "$work/catalog.xml" "$work/orders.xml" >"$work/output" 2>&1
rc=$?
missing="The datatype library $work/bin/../lib/quenta/quenta4-datatypes.so could not be loaded"
if [ "$rc" -ne 1 ] || grep -q 'Sanitizer\|terminate called' "$work/output" ||
   [ "$(grep -c "$missing" "$work/output")" -lt 2 ]; then
  fail "a broken module: exit $rc, expected 1 with every typed value refused by message 63612"
fi
exit $failed
