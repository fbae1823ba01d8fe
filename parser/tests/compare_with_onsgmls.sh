#!/usr/bin/env bash
# Compares `qntool events --esis` with onsgmls line by line on the SGML (.sgm)
# and XML (.xml) fixtures of a folder. Skips (exit 77) without onsgmls.
# Usage: compare_with_onsgmls.sh QNTOOL FIXTURE_DIR
set -u
qntool=$1 dir=$2
command -v onsgmls >/dev/null || { echo "onsgmls not installed: comparison skipped"; exit 77; }
xml_dcl=""
for candidate in /usr/share/sgml/declaration/xml.dcl /usr/share/xml/declaration/xml.dcl; do
  [ -f "$candidate" ] && { xml_dcl=$candidate; break; }
done
failed=0 compared=0
for file in "$dir"/*.sgm "$dir"/*.xml; do
  [ -f "$file" ] || continue
  ours=$("$qntool" events --esis "$file" 2>/dev/null)
  case $file in
    *.xml)
      [ -n "$xml_dcl" ] || { echo "no XML declaration for onsgmls: $file skipped"; continue; }
      theirs=$(SP_CHARSET_FIXED=YES SP_ENCODING=XML onsgmls -wxml "$xml_dcl" "$file" 2>/dev/null) ;;
    *)
      # The reference concrete syntax folds names to upper case; ours keeps them
      # as written (see expected-differences.txt).
      theirs=$(onsgmls "$file" 2>/dev/null | sed -E 's/^([()A])([^ ]*)/\1\L\2/') ;;
  esac
  compared=$((compared + 1))
  if ! diff <(printf '%s\n' "$ours") <(printf '%s\n' "$theirs") >/tmp/onsgmls-diff.$$; then
    echo "DIFFERENT: $file (< qntool, > onsgmls)"
    cat /tmp/onsgmls-diff.$$
    failed=1
  fi
done
rm -f /tmp/onsgmls-diff.$$
echo "compared $compared fixtures with onsgmls"
[ "$compared" -gt 0 ] || exit 1
exit $failed
