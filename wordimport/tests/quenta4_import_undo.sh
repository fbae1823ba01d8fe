# A scenario of /work/shared/tools/try-as-author: quenta4 imports a .docx
# through a keyed macro of the author's macros file, and one Undo removes
# the whole import. Run from the worktree:
#   QNTOOL=build/test/tools/qntool/qntool QNWDEXC=build/test/lib/qnWdExc.so TESTDATA=testdata \
#     /work/shared/tools/try-as-author build/test/shell/wx/quenta4 wordimport/tests/quenta4_import_undo.sh
# Screenshots: imported.png, undone.png; the document saved after the Undo
# is compared with the one opened (by the system python: the scenario's
# type function hides the shell builtin that version shims use).
qntool=$(readlink -f "$QNTOOL")
server=$(readlink -f "$QNWDEXC")
testdata=$(readlink -f "$TESTDATA")
work=$HOME/import
mkdir -p "$work" "$XDG_CONFIG_HOME/quenta/Parvello/Quenta/Quenta4"
pandoc -f markdown -t docx "$testdata/wordimport/t.md" -o "$work/t.docx" || exit 1
cp "$testdata/wordimport/target.xml" "$work/doc.xml"
"$qntool" register "$server" || exit 1
cat >"$XDG_CONFIG_HOME/quenta/Parvello/Quenta/Quenta4/Quenta.mcr" <<MACROS
<?xml version="1.0"?>
<!DOCTYPE MACROS SYSTEM "macros.dtd">
<MACROS>
<MACRO name="ImportWord" key="Ctrl+Alt+W" lang="VBScript"><![CDATA[
Dim convert
Set convert = CreateObject("QnWdExc.WordConvert")
Set convert.qnApplication = Application
Set convert.qnDocument = ActiveDocument
convert.scriptFile = "$testdata/wordimport/docbook-import.vbs"
If convert.openWordDocument("$work/t.docx") Then convert.processWordDocument
]]></MACRO>
</MACROS>
MACROS

start "$work/doc.xml"
key Escape; idle
key ctrl+alt+w; idle
shot imported
key ctrl+z; idle
shot undone
key ctrl+s; idle
quit
/usr/bin/python3 - "$work/doc.xml" "$testdata/wordimport/target.xml" <<'PY' || exit 1
import sys, xml.etree.ElementTree as ET
saved, opened = (ET.tostring(ET.parse(p).getroot()) for p in sys.argv[1:])
print("the import was undone whole" if saved == opened else "left after the Undo: " + saved.decode())
sys.exit(saved != opened)
PY
