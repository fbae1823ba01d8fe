#!/bin/sh
# A document that names no document type opens well-formed, as the editor
# opens it once the author takes it so, in every command that opens
# documents as the editor does: it parses clean, its own errors are the
# well-formed parse's, and it styles, lays out, edits and round-trips.
# Usage: without_document_type.sh QNTOOL
set -u
qntool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
failed=0

fail() {
  echo "$1"
  cat "$work/output"
  failed=1
}

printf '<?xml version="1.0"?>\n<a><b/>text <c>more</c></a>\n' >"$work/plain.xml"
printf '<a><b></a>\n' >"$work/broken.xml"
printf 'a { display: block } c { font-weight: bold }\n' >"$work/plain.css"
printf 'select /0/1 0\ntype new-\n' >"$work/script"

"$qntool" parse --validate "$work/plain.xml" >"$work/output" 2>&1 || fail "parse --validate: exit $?"
[ ! -s "$work/output" ] || fail "parse --validate printed messages for a well-formed document"

"$qntool" parse --validate "$work/broken.xml" >"$work/output" 2>&1
[ $? -ne 0 ] || fail "parse --validate: exit 0 for a document that is not well-formed"
grep -q 'does not match the open element b' "$work/output" || fail "parse --validate: not the well-formed parse's error"

"$qntool" style "$work/plain.xml" --css "$work/plain.css" >"$work/output" 2>&1 || fail "style: exit $?"
grep -q 'font-weight: bold' "$work/output" || fail "style: the sheet's rule for c is missing"

"$qntool" layout "$work/plain.xml" --css "$work/plain.css" >"$work/output" 2>&1 || fail "layout: exit $?"
grep -q 'more' "$work/output" || fail "layout: the text is missing from the box tree"

"$qntool" roundtrip --validate "$work/plain.xml" "$work/again.xml" >"$work/output" 2>&1 || fail "roundtrip --validate: exit $?"
cmp -s "$work/plain.xml" "$work/again.xml" || fail "roundtrip --validate wrote otherwise"

"$qntool" edit "$work/plain.xml" "$work/script" -o "$work/edited.xml" >"$work/output" 2>&1 || fail "edit: exit $?"
grep -qF '<c>new-more</c>' "$work/edited.xml" || fail "edit: the typed text is not in the output"

exit $failed
