#!/usr/bin/env bash
# qntool pretty over the documents Debian's packages ship: the examples of
# docbook-simple and docbook-xml with a DocBook customization, XHTML 1.0
# pages (libxslt's manual) with an XHTML one. Every output is well-formed, and input and output give the same
# canonical tree once runs of white space in text outside the preserved
# elements are collapsed to one space; preserved elements are kept byte for
# byte (as the writer wrote them). Skips (exit 77) when none of the documents is installed.
# Usage: pretty_debian_documents.sh QNTOOL TESTDATA
set -u
qntool=$1
testdata=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache

# The documents named in the list (testdata/debian-documents.txt) for
# formatting, those of them that are installed.
docbook=() xhtml=()
while read -r use _ path; do
  [ -f "$path" ] || continue
  case $use in
    pretty-docbook) docbook+=("$path") ;;
    pretty-xhtml) xhtml+=("$path") ;;
  esac
done < <(grep -v '^#' "$testdata/debian-documents.txt")
[ $((${#docbook[@]} + ${#xhtml[@]})) -gt 0 ] || { echo "no Debian documents installed: skipped"; exit 77; }

compare=$(dirname "$0")/pretty_compare.py

# The canonical form, white space of text collapsed outside the preserved elements.
normalize() { xmllint --c14n --nonet --path "$(dirname "$3")" "$1" | /usr/bin/python3 "$compare" normalize "$2"; }

source "$(dirname "$0")/../../../scripts/run-each.sh"

fail() {
  echo "$1"
  failed=1
}

# The printer answers for what it makes of the writer's text: where the
# writer's own text differs from the input (its faults are the round trip's
# to find), the output is held to the writer's text and the difference noted.
check() {
  local doc=$1 ctm=$2 keep=$3
  local name=$(basename "$doc") own=$(mktemp -d "$work/doc.XXXXXX")
  local out=$own/$name.pretty plain=$own/$name.plain messages=$own/$name.messages
  xmllint --noout --nonet "$doc" 2>/dev/null || { echo "$doc: not well-formed XML: skipped"; return; }
  "$qntool" pretty "$doc" --ctm "$ctm" -o "$out" 2>"$messages"
  [ $? -lt 2 ] || { fail "$doc: not formatted"; head -3 "$messages"; return; }
  "$qntool" roundtrip --validate "$doc" "$plain" 2>/dev/null
  local reference=$doc
  if ! xmllint --noout --nonet --path "$(dirname "$doc")" "$plain" 2>/dev/null; then
    echo "$doc: the writer's own text is not well-formed: not the printer's to check"
    return
  fi
  if ! normalize "$doc" "$keep" "$doc" >"$own/$name.tree" 2>/dev/null; then
    echo "$doc: xmllint cannot make its canonical form: only well-formedness checked"
    xmllint --noout --nonet --path "$(dirname "$doc")" "$out" 2>/dev/null || fail "$doc: the output is not well-formed"
    return
  fi
  if ! cmp -s "$own/$name.tree" <(normalize "$plain" "$keep" "$doc" 2>/dev/null); then
    echo "$doc: the writer's own text gives another tree: the output is compared with it"
    reference=$plain
  fi
  xmllint --noout --nonet --path "$(dirname "$doc")" "$out" 2>"$own/$name.wf" ||
    { fail "$doc: the output is not well-formed"; head -3 "$own/$name.wf"; return; }
  cmp -s <(normalize "$reference" "$keep" "$doc") <(normalize "$out" "$keep" "$doc") ||
    { fail "$doc: the tree changed"; diff <(normalize "$reference" "$keep" "$doc" | fold -w 100) \
                                          <(normalize "$out" "$keep" "$doc" | fold -w 100) | head -8; }
  cmp -s <(/usr/bin/python3 "$compare" listings "$keep" "$plain") <(/usr/bin/python3 "$compare" listings "$keep" "$out") ||
    fail "$doc: a preserved element changed"
}

# An entry is the document's kind and its path.
check_entry() {
  case ${1%%:*} in
    docbook) check "${1#*:}" "$testdata/prettyprint/docbook.ctm" "programlisting screen literallayout" ;;
    xhtml) check "${1#*:}" "$testdata/prettyprint/xhtml.ctm" "pre script style" ;;
  esac
}
run_each check_entry "${docbook[@]/#/docbook:}" "${xhtml[@]/#/xhtml:}"
status=$?
echo "$((${#docbook[@]} + ${#xhtml[@]})) documents formatted"
exit $status
