#!/usr/bin/env bash
# Page set-up and the formatter runner on Debian's DocBook sample, as a
# macro uses them in a batch run: an A4 page set-up imported and exported
# as the page sheet, the XSL-FO sheet of the document's styles beside it, a
# driver sheet importing both, and xsltproc and fop run through FOPShell
# with a time-out. The PDF is A4 with the document's name in the header of
# page 1 and the page numbers in the footers.
set -u
qntool="$1"
stylebridge="$2"
pagesmith="$3"
testdata="$4"
doc=/usr/share/doc/docbook-xml/examples/test-4.5.xml
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

for tool in xsltproc fop pdfinfo pdftotext pdftoppm; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
[ -f "$doc" ] && [ -f /etc/xml/catalog ] || { echo "SKIP: the DocBook XML sample is not installed"; exit 0; }
export JAVA_HOME=/usr/lib/jvm/default-java

cp "$doc" "$work/doc.xml"
cat >"$work/driver.xsl" <<'SHEET'
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:import href="page.xsl"/><xsl:import href="fo-sheet.xsl"/></xsl:stylesheet>
SHEET
out=$("$qntool" script --doc "$doc" --server "$stylebridge" --server "$pagesmith" -e "
  var setup = new ActiveXObject('Pagesmith.Setup');
  Host.Echo(setup.ImportXslFoFile('$testdata/output/pagesetup/a4-name-and-page.xsl'),
            setup.ExportXslFoFile('$work/page.xsl'));
  var styles = new ActiveXObject('PVOutputEnabler.ActiveDocumentStyles');
  Host.Echo(styles.CreateFOSheet('$work/fo-sheet.xsl'));
  var shell = new ActiveXObject('PVOutputEnabler.FOPShell');
  Host.Echo(shell.isJREInstalled(),
            shell.Run('xsltproc --nonet --nowrite --stringparam Date \"31 December\" --stringparam Name \"test-4.5.xml\" -o \"$work/out.fo\" \"$work/driver.xsl\" \"$work/doc.xml\"', false, 120),
            shell.Run('fop -q -fo \"$work/out.fo\" -pdf \"$work/out.pdf\"', false, 120));" 2>"$work/err")
[ "$out" = $'0 0\nTrue\nTrue True True' ] || fail "script: '$out' $(cat "$work/err")"

grep -q 'page-width="8.2677in"' "$work/page.xsl" || fail "the page sheet is not A4: $(grep -m1 simple-page-master "$work/page.xsl")"
info=$(pdfinfo "$work/out.pdf" 2>&1)
grep -Eq '^Page size: +595(\.[0-9]+)? x 841(\.[0-9]+)? pts \(A4\)' <<<"$info" || fail "pdfinfo: $info"
pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
[ "${pages:-0}" -gt 1 ] || fail "pages: ${pages:-none}"
pdftotext -f 1 -l 1 "$work/out.pdf" - | grep -q 'test-4.5.xml' || fail "no document name on page 1"
for ((page = 1; page <= ${pages:-0}; page++)); do
  pdftotext -f "$page" -l "$page" "$work/out.pdf" - | grep -qx "Page $page" || fail "no footer 'Page $page'"
done
pdftoppm -png -r 60 -f 1 -l 1 "$work/out.pdf" "$work/page" || fail "pdftoppm"
[ -n "${QN_PAGE_PICTURE:-}" ] && cp "$work"/page*.png "$QN_PAGE_PICTURE"

[ "$failures" -eq 0 ] && echo "page set-up end to end: all passed"
exit "$failures"
