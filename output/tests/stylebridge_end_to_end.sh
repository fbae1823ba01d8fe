#!/usr/bin/env bash
# The StyleBridge server on Debian's DocBook sample, as a macro uses it in a
# batch run: both sheets written through qntool script --doc, the HTML sheet
# applied by xsltproc (the output accepted by xmllint --html, its words the
# document's but for what the CSS hides), the XSL-FO sheet imported beside a
# fixed page master and rendered by fop into a PDF with the same words; the
# failure results of a missing folder.
set -u
qntool="$1"
server="$2"
testdata="$3"
doc=/usr/share/doc/docbook-xml/examples/test-4.5.xml
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

for tool in xsltproc xmllint fop pdftotext python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
[ -f "$doc" ] && [ -f /etc/xml/catalog ] || { echo "SKIP: the DocBook XML sample is not installed"; exit 0; }

# The words of a text in order, punctuation left aside.
words() { python3 -c 'import re,sys; print("\n".join(re.findall(r"\w+", sys.stdin.read())))'; }

cp "$testdata/output/fo-driver.xsl" "$testdata/output/page-master.xsl" "$work/"
out=$("$qntool" script --doc "$doc" --server "$server" -e "
  var styles = new ActiveXObject('PVOutputEnabler.ActiveDocumentStyles');
  Host.Echo(styles.GetLastError() == '', styles.CreateHTMLSheet('$work/html-sheet.xsl'),
            styles.CreateFOSheet('$work/fo-sheet.xsl'));
  Host.Echo(styles.CreateHTMLSheet('$work/missing/sheet.xsl'), styles.GetLastError().indexOf('$work/missing') >= 0);
  // docbookx.css has selectors no match pattern can express: a success names them.
  Host.Echo(styles.CreateFOSheet('$work/again.xsl'), styles.GetLastError().indexOf(':first-child') >= 0);" 2>"$work/err")
[ "$out" = $'True True True\nFalse True\nTrue True' ] || fail "script: '$out' $(cat "$work/err")"
[ -e "$work/missing" ] && fail "a folder was made"

xsltproc --nonet --nowrite "$work/html-sheet.xsl" "$doc" >"$work/out.html" 2>"$work/err" || fail "xsltproc html: $(cat "$work/err")"
xmllint --html --noout "$work/out.html" 2>"$work/err" || fail "xmllint --html: $(cat "$work/err")"
xsltproc --nonet "$testdata/output/docbook-words.xsl" "$doc" | words >"$work/doc.words"
[ -s "$work/doc.words" ] || fail "no words in the document"
python3 -c 'import html.parser,sys
class P(html.parser.HTMLParser):
  def handle_data(self, d): sys.stdout.write(d + " ")
P().feed(open(sys.argv[1]).read())' "$work/out.html" >"$work/html.txt"
words <"$work/html.txt" >"$work/html.words"
cmp -s "$work/doc.words" "$work/html.words" || fail "HTML words: $(diff "$work/doc.words" "$work/html.words" | head -5)"

xsltproc --nonet --nowrite "$work/fo-driver.xsl" "$doc" >"$work/out.fo" 2>"$work/err" || fail "xsltproc fo: $(cat "$work/err")"
fop -fo "$work/out.fo" -pdf "$work/out.pdf" >"$work/fop.log" 2>&1 || fail "fop: $(grep -m3 ERROR "$work/fop.log")"
pdftotext "$work/out.pdf" - 2>/dev/null | words >"$work/pdf.words"
cmp -s "$work/doc.words" "$work/pdf.words" || fail "PDF words: $(diff "$work/doc.words" "$work/pdf.words" | head -5)"

[ "$failures" -eq 0 ] && echo "stylebridge end to end: all passed"
exit "$failures"
