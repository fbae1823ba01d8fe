#!/usr/bin/env bash
# Reads the SGML documents that Debian's packages ship, as they ship them,
# with qntool and with onsgmls, both without any declaration argument, and
# compares what they say: the ESIS line for line and the verdict of
# validation, on every document. Skips (exit 77) without
# onsgmls or without the documents. The differences kept on purpose are
# listed in onsgmls-expected-differences.txt beside this script.
# Usage: compare_debian_documents.sh QNTOOL
set -u
qntool=$1
command -v onsgmls >/dev/null || { echo "onsgmls not installed: comparison skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache

# onsgmls passes over DTDDECL entries; the declaration that the catalogs name
# for the document's public identifier is handed to it as the catalogs say.
catalog_declaration() {
  local public=$1 catalog line
  [ -n "$public" ] || return 0
  for catalog in $(find /usr/share/sgml -name catalog 2>/dev/null); do
    line=$(grep -h "^DTDDECL[[:space:]]*\"$public\"" "$catalog" 2>/dev/null | head -1)
    [ -n "$line" ] || continue
    line=$(sed -E 's/^DTDDECL[[:space:]]*"[^"]*"[[:space:]]*//; s/"//g; s/[[:space:]].*$//' <<<"$line")
    case $line in /*) echo "$line" ;; *) echo "$(dirname "$catalog")/$line" ;; esac
    return 0
  done
}

public_id() { head -c 400 "$1" | tr '\n' ' ' | sed -nE 's/.*<!DOCTYPE[^>]*PUBLIC[[:space:]]*"([^"]*)".*/\1/Ip'; }

documents=()
for f in /usr/share/doc/sgml-data/examples/html-4.01*.html /usr/share/doc/docbook/examples/docbk*.sgml; do
  [ -f "$f" ] && documents+=("esis:$f")
done
for gz in /usr/share/doc/linuxdoc-tools/example/example.sgml.gz /usr/share/doc/linuxdoc-tools/guide.sgml.gz; do
  [ -f "$gz" ] || continue
  out=$work/$(basename "$gz" .gz)
  zcat "$gz" >"$out" && documents+=("esis:$out")
done
[ -f /usr/share/doc/linuxdoc-tools/example/example-tr.sgml ] &&
  documents+=("esis:/usr/share/doc/linuxdoc-tools/example/example-tr.sgml")
# HTML manuals of other packages, as many as there are up to twelve. Their
# markup (hexadecimal character references) reads otherwise under the
# declaration the catalogs name than under onsgmls's implied one: their ESIS
# is compared with that declaration handed to onsgmls.
while IFS= read -r f; do documents+=("esis-declared:$f"); done < <(
  grep -l -s -i 'DTD HTML 4.01 Transitional//EN">' $(find /usr/share/doc -name '*.html' -type f 2>/dev/null) |
    sort | head -12)
[ ${#documents[@]} -gt 0 ] || { echo "no Debian SGML documents installed: comparison skipped"; exit 77; }

failed=0
for entry in "${documents[@]}"; do
  kind=${entry%%:*} file=${entry#*:}
  declaration=$(catalog_declaration "$(public_id "$file")")
  if [ "$kind" != verdict ]; then
    ours=$("$qntool" events --esis "$file" 2>/dev/null)
    if [ "$kind" = esis-declared ]; then
      theirs=$(SP_CHARSET_FIXED=YES SP_ENCODING=UTF-8 onsgmls $declaration "$file" 2>/dev/null)
    else
      theirs=$(onsgmls "$file" 2>/dev/null)
    fi
    if ! diff <(printf '%s\n' "$ours") <(printf '%s\n' "$theirs") >"$work/diff"; then
      echo "ESIS DIFFERS: $file (< qntool, > onsgmls)"
      head -20 "$work/diff"
      failed=1
    fi
  fi
  "$qntool" parse --validate "$file" >"$work/ours.txt" 2>&1
  our_verdict=$?
  onsgmls -s $declaration "$file" >/dev/null 2>&1
  their_verdict=$?
  if [ "$our_verdict" -ge 2 ] || [ "$our_verdict" -ne "$their_verdict" ]; then
    echo "VERDICT DIFFERS: $file: qntool $our_verdict, onsgmls $their_verdict"
    grep -v ' 0: ' "$work/ours.txt" | head -5
    failed=1
  fi
done
echo "compared ${#documents[@]} Debian documents with onsgmls"
exit $failed
