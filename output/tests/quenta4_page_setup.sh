# A scenario of /work/shared/tools/try-as-author: a keyed macro of the
# author's macros file opens the Page Setup dialog of a Pagesmith.Setup
# object; the author clicks the Header tab and the centre field, presses
# Insert Page Number, types a text, looks at the font and leader dialogs
# and the other tabs, types a width with letters and two points into the
# paper size, and presses OK; the macro then exports the page sheet, whose
# header must hold the page number and whose page the width typed. Run from the worktree:
#   QNTOOL=build/test/tools/qntool/qntool PAGESMITH=build/test/lib/Pagesmith.so \
#     /work/shared/tools/try-as-author build/test/shell/wx/quenta4 output/tests/quenta4_page_setup.sh
# Screenshots: margins, header, typed, font, leader, footer, paper-size,
# paper-typed.
qntool=$(readlink -f "$QNTOOL")
server=$(readlink -f "$PAGESMITH")
work=$HOME/pagesetup
mkdir -p "$work" "$XDG_CONFIG_HOME/quenta/Parvello/Quenta/Quenta4"
cp /usr/share/doc/docbook-xml/examples/test-4.5.xml "$work/doc.xml"
"$qntool" register "$server" || exit 1
cat >"$XDG_CONFIG_HOME/quenta/Parvello/Quenta/Quenta4/Quenta.mcr" <<MACROS
<?xml version="1.0"?>
<!DOCTYPE MACROS SYSTEM "macros.dtd">
<MACROS>
<MACRO name="PageSetup" key="Ctrl+Alt+P" lang="VBScript"><![CDATA[
Dim setup
Set setup = CreateObject("Pagesmith.Setup")
If setup.PagesmithDlg() = 1 Then setup.ExportXslFoFile "$work/page.xsl"
]]></MACRO>
</MACROS>
MACROS

# A click at X,Y inside the active window (the dialog the author works in).
at() {
  xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1
  sleep 0.3
}

start "$work/doc.xml"
key Escape; idle
key ctrl+alt+p; idle
shot margins
at 135 25; idle
shot header
at 245 113
at 35 199
type " of the book"
shot typed
at 446 113; idle
shot font
key Escape; idle
at 30 243
at 175 243; idle
shot leader
key Escape; idle
at 212 25; idle
shot footer
at 297 25; idle
shot paper-size
# Letters and a second decimal point typed into the width are dropped.
at 150 117
key ctrl+a
type "9x.5.1"
key Tab
shot paper-typed
at 420 327; idle
quit
[ -f "$work/page.xsl" ] || { echo "no page sheet was exported"; exit 1; }
cp "$work/page.xsl" "$OUT/page.xsl"
count=$(xmllint --xpath "count(//*[local-name()='static-content'][@flow-name='Header']//*[local-name()='page-number'])" "$work/page.xsl")
text=$(xmllint --xpath "string(//*[local-name()='static-content'][@flow-name='Header'])" "$work/page.xsl")
width=$(xmllint --xpath "string(//*[local-name()='simple-page-master']/@page-width)" "$work/page.xsl")
echo "page numbers in the header: $count; its text: '$(echo $text)'; the page's width: $width"
[ "$count" = 1 ] && grep -q "of the book" <<<"$text" && [ "$width" = 9.51in ]
