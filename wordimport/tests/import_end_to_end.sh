#!/usr/bin/env bash
# The import as a macro runs it: qntool script --doc with the import macro,
# which creates QnWdExc.WordConvert, opens a .docx made by pandoc and
# processes it with the DocBook import script. The written document
# validates against DocBook 4.5, and its paragraphs are pandoc's.
set -u
qntool="$1"
server="$2"
testdata="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

for tool in pandoc python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
[ -f /etc/xml/catalog ] || { echo "SKIP: no XML catalog"; exit 0; }

pandoc -f markdown -t docx "$testdata/wordimport/t.md" -o "$work/t.docx" || fail "pandoc docx"
sed "s#@SCRIPT@#$testdata/wordimport/docbook-import.vbs#; s#@DOCUMENT@#$work/t.docx#" \
  "$testdata/wordimport/import-macro.vbs" >"$work/macro.vbs"
out=$("$qntool" script --doc "$testdata/wordimport/target.xml" --server "$server" --lang VBScript "$work/macro.vbs" \
      -o "$work/out.xml" 2>"$work/err")
[ "$out" = "imported True" ] || fail "macro: '$out' $(cat "$work/err")"
grep -q "Error running\|Syntax Error\|Script Run-time Error" "$work/err" && fail "script errors: $(cat "$work/err")"

"$qntool" parse --validate "$work/out.xml" >"$work/parse" 2>&1 || fail "not valid: $(head -5 "$work/parse")"

# Document text stays text: markup-like characters are escaped, not tags.
grep -q '&lt;b&gt; tag &amp; an ampersand' "$work/out.xml" || fail "markup-like text"
for element in sect1 para emphasis ulink informaltable footnote literal; do
  grep -q "<$element[ >]" "$work/out.xml" || fail "no $element"
done

# The paragraphs outside notes and tables, against pandoc's plain text
# without its headings, table and notes.
python3 - "$work/out.xml" >"$work/ours.txt" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
def text(e):
    out = e.text or ""
    for child in e:
        if child.tag != "footnote":
            out += text(child)
        out += child.tail or ""
    return out
inside = {id(p) for f in root.iter("footnote") for p in f.iter("para")}
for para in root.iter("para"):
    if id(para) not in inside:
        print(" ".join(text(para).split()))
PY
pandoc -t plain --wrap=none "$work/t.docx" | python3 -c '
import re, sys
titles = {"First section", "Second section"}
# Table lines are indented; the notes come last, each after its mark.
for raw in re.split(r"\n\s*\n", sys.stdin.read()):
    block = " ".join(raw.split())
    if not block or block in titles or raw.startswith("  ") or re.match(r"\[\d+\]", block):
        continue
    print(re.sub(r"\[\d+\]", "", block))' >"$work/pandoc.txt"
[ -s "$work/ours.txt" ] || fail "no paragraphs"
cmp -s "$work/ours.txt" "$work/pandoc.txt" || fail "paragraphs: $(diff "$work/ours.txt" "$work/pandoc.txt")"

# The whole import is one undo step of the target document.
{ cat "$work/macro.vbs"; echo 'Host.Echo "undone", ActiveDocument.Undo(1), ActiveDocument.Undo(1)'; } >"$work/undo.vbs"
out=$("$qntool" script --doc "$testdata/wordimport/target.xml" --server "$server" --lang VBScript "$work/undo.vbs" \
      -o "$work/undone.xml" 2>"$work/err")
[ "$out" = $'imported True\nundone True False' ] || fail "undo: '$out' $(cat "$work/err")"
grep -q '<article><title>Imported document</title></article>' "$work/undone.xml" || fail "undo left: $(cat "$work/undone.xml")"

[ "$failures" -eq 0 ] && echo "word import end to end: all passed"
exit "$failures"
