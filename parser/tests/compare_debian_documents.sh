#!/usr/bin/env bash
# Reads the SGML documents that Debian's packages ship, as they ship them,
# with qntool and with onsgmls, both without any declaration argument, and
# compares what they say: the ESIS line for line and the verdict of
# validation, on every document the list names (kinds esis and
# esis-declared). Skips (exit 77) without onsgmls or without the documents.
# onsgmls writes UTF-8, as ours does, so that characters compare as
# characters. The differences kept on purpose are listed in
# onsgmls-expected-differences.txt beside this script.
# Usage: compare_debian_documents.sh QNTOOL DOCUMENT_LIST
set -u
qntool=$1
list=$2
documents=()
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

# The documents named in the list (testdata/debian-documents.txt), those of
# them that are installed; a compressed one is read decompressed.
while read -r use _ path; do
  case $use in esis | esis-declared) ;; *) continue ;; esac
  [ -f "$path" ] || continue
  if [ "${path%.gz}" != "$path" ]; then
    out=$work/$(basename "$path" .gz)
    zcat "$path" >"$out" || continue
    path=$out
  fi
  documents+=("$use:$path")
done < <(grep -v '^#' "$list")
[ ${#documents[@]} -gt 0 ] || { echo "no Debian SGML documents installed: comparison skipped"; exit 77; }

source "$(dirname "$0")/../../scripts/run-each.sh"

compare() {
  local entry=$1 kind file name declaration ours theirs our_verdict their_verdict
  kind=${entry%%:*} file=${entry#*:} name=$(mktemp -d "$work/doc.XXXXXX")/$(basename "$file")
  declaration=$(catalog_declaration "$(public_id "$file")")
  if [ "$kind" != verdict ]; then
    ours=$("$qntool" events --esis "$file" 2>/dev/null)
    if [ "$kind" = esis-declared ]; then
      theirs=$(SP_CHARSET_FIXED=YES SP_ENCODING=UTF-8 onsgmls -bUTF-8 $declaration "$file" 2>/dev/null)
    else
      theirs=$(onsgmls -bUTF-8 "$file" 2>/dev/null)
    fi
    if ! diff <(printf '%s\n' "$ours") <(printf '%s\n' "$theirs") >"$name.diff"; then
      echo "ESIS DIFFERS: $file (< qntool, > onsgmls)"
      head -20 "$name.diff"
      failed=1
    fi
  fi
  "$qntool" parse --validate "$file" >"$name.ours" 2>&1
  our_verdict=$?
  onsgmls -s $declaration "$file" >/dev/null 2>&1
  their_verdict=$?
  if [ "$our_verdict" -ge 2 ] || [ "$our_verdict" -ne "$their_verdict" ]; then
    echo "VERDICT DIFFERS: $file: qntool $our_verdict, onsgmls $their_verdict"
    grep -v ' 0: ' "$name.ours" | head -5
    failed=1
  fi
}

run_each compare "${documents[@]}"
status=$?
echo "compared ${#documents[@]} Debian documents with onsgmls"
exit $status
