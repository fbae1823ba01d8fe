#!/usr/bin/env bash
# Compares `qntool events --esis` with onsgmls line by line on the SGML (.sgm)
# and XML (.xml) fixtures of one or more folders. Skips (exit 77) without
# onsgmls. The differences kept on purpose are listed in
# onsgmls-expected-differences.txt beside this script.
# Usage: compare_with_onsgmls.sh QNTOOL FIXTURE_DIR...
set -u
qntool=$1
shift
command -v onsgmls >/dev/null || { echo "onsgmls not installed: comparison skipped"; exit 77; }
xml_dcl=""
for candidate in /usr/share/sgml/declaration/xml.dcl /usr/share/xml/declaration/xml.dcl; do
  [ -f "$candidate" ] && { xml_dcl=$candidate; break; }
done
failed=0 compared=0
for dir in "$@"; do
for file in "$dir"/*.sgm "$dir"/*.xml; do
  [ -f "$file" ] || continue
  ours=$("$qntool" events --esis "$file" 2>/dev/null)
  case $file in
    *.xml)
      [ -n "$xml_dcl" ] || { echo "no XML declaration for onsgmls: $file skipped"; continue; }
      theirs=$(SP_CHARSET_FIXED=YES SP_ENCODING=XML onsgmls -bUTF-8 -wxml "$xml_dcl" "$file" 2>/dev/null) ;;
    *)
      if head -c 6 "$file" | grep -q '<!SGML'; then
        # A document with its own SGML declaration: both sides read it;
        # onsgmls writes its data in UTF-8 as ours does.
        theirs=$(SP_CHARSET_FIXED=YES SP_ENCODING=UTF-8 onsgmls -bUTF-8 "$file" 2>/dev/null)
      else
        # Both read the document under the reference concrete syntax, whose
        # NAMECASE GENERAL YES folds names to upper case in ESIS.
        theirs=$(onsgmls -bUTF-8 "$file" 2>/dev/null)
      fi ;;
  esac
  compared=$((compared + 1))
  if ! diff <(printf '%s\n' "$ours") <(printf '%s\n' "$theirs") >/tmp/onsgmls-diff.$$; then
    echo "DIFFERENT: $file (< qntool, > onsgmls)"
    cat /tmp/onsgmls-diff.$$
    failed=1
  fi
done
done
rm -f /tmp/onsgmls-diff.$$
echo "compared $compared fixtures with onsgmls"
[ "$compared" -gt 0 ] || exit 1
exit $failed
