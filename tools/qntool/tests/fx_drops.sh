#!/usr/bin/env bash
# qntool fx run: asset drop commands on DocBook 4.5 and XHTML documents read
# through the system catalogs, each drop one undo step; and the FX object's
# members from a JScript macro through qntool script.
set -u
qntool="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
data="$2/assets/drop"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
[ -f /etc/sgml/catalog ] || { echo "no system catalog"; exit 77; }
cp "$data/docbook.xml" "$data/xhtml.xml" "$work/"
docbook="$work/docbook.xml"
xhtml="$work/xhtml.xml"

# name, document, text, expected stdout, expected last line of the saved
# document ("same": unchanged), expected stderr, then qntool's options.
check() {
  local name=$1 file=$2 text=$3 out=$4 doc=$5 err=$6
  shift 6
  "$qntool" fx run "$file" "$text" -o "$work/saved.xml" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$doc" = same ] && doc=$(tail -n 1 "$file")
  if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$out" ] || [ "$(tail -n 1 "$work/saved.xml")" != "$doc" ] ||
     [ "$(cat "$work/err")" != "$err" ]; then
    echo "FAIL $name: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")', saved '$(tail -n 1 "$work/saved.xml")'"
    failures=$((failures + 1))
  fi
}

db() { printf '<article><title>Drops</title><section id="s1"%s><title>One</title><para id="p1">%s</para></section><section id="s2"%s><title>Two</title><para%s>%s</para></section></article>' "$@"; }
first='first<indexterm><primary>a</primary></indexterm>'
second='second<indexterm><primary>b</primary></indexterm><emphasis>e</emphasis>'
em='<emphasis>x</emphasis>'

# An empty context cannot run and changes nothing.
check empty "$docbook" '' "can-run false
run false changes 0 at para 0-0" same "" --at para
# An element with the ID is there already: nothing goes in, the drop succeeds.
check id-present "$docbook" "PV.FX.HTML HTML=$em&ID=p1" "can-run true
run true changes 0 at para 0-0" same "" --at para
# An element type in neither the drop point's ancestors nor the document.
check element-absent "$docbook" "PV.FX.HTML HTML=$em&ELEMENT=footnote" "can-run false
run false changes 0 at para 0-0" same "" --at para
check element-absent-legal "$docbook" "PV.FX.HTML HTML=$em&ELEMENT=footnote&LEGALDROPCURSOR" "can-run true
run false changes 0 at para 0-0" same "" --at para
# LOCATION absent or S...: the element's start; any other: its end. The
# drop point is selected afterwards.
for location in "" "&LOCATION=Start" "&LOCATION=s"; do
  check "location '$location'" "$docbook" "PV.FX.HTML HTML=$em&ELEMENT=para$location" "can-run true
run true changes 1 at emphasis 0-0" "$(db "" "$first" "" "" "$em$second")" "" --at emphasis
done
check location-end "$docbook" "PV.FX.HTML HTML=$em&ELEMENT=para&LOCATION=End" "can-run true
run true changes 1 at emphasis 0-0" "$(db "" "$first" "" "" "$second$em")" "" --at emphasis
# At the drop point itself, then one undo: unchanged again.
check html-undo "$docbook" "PV.FX.HTML HTML=$em" "can-run true
run true changes 1 at para 7-7
undo true changes 0 at para 6-6" same "" --at para --end --undo
# SETATTRIB: FIRST in the whole document, PARENT or none the nearest.
check rel-first "$docbook" "PV.FX.SETATTRIB ELEMENT=section&NAME=role&VALUE=x&REL=FIRST" "can-run true
run true changes 1 at emphasis 0-0" "$(db ' role="x"' "$first" "" "" "$second")" "" --at emphasis
for rel in "&REL=PARENT" "&REL=p" ""; do
  check "rel '$rel'" "$docbook" "PV.FX.SETATTRIB ELEMENT=section&NAME=role&VALUE=x$rel" "can-run true
run true changes 1 at emphasis 0-0" "$(db "" "$first" ' role="x"' "" "$second")" "" --at emphasis
done
# REMOVEALL: every element, one undo step; the last delete's place is selected.
check removeall "$docbook" "PV.FX.REMOVEALL ELEMENT=indexterm" "can-run true
run true changes 1 at para 6-6" "$(db "" first "" "" "second<emphasis>e</emphasis>")" "" --at para --end
check removeall-undo "$docbook" "PV.FX.REMOVEALL ELEMENT=indexterm" "can-run true
run true changes 1 at para 6-6
undo true changes 0 at para 6-6" same "" --at para --end --undo
# Deletes the document type refuses (a section's title) are passed over:
# the walk ends, and the title it may delete goes.
check removeall-refused "$docbook" "PV.FX.REMOVEALL ELEMENT=title" "can-run true
run true changes 1 at section 0-1" \
  '<article><section id="s1"><title>One</title><para id="p1">first<indexterm><primary>a</primary></indexterm></para></section><section id="s2"><title>Two</title><para>second<indexterm><primary>b</primary></indexterm><emphasis>e</emphasis></para></section></article>' \
  "" --at para
# SURROUND at a caret puts the markup in and deletes nothing after it.
check surround-caret "$docbook" "PV.FX.SURROUND BEFORE=<emphasis>&AFTER=</emphasis>" "can-run true
run true changes 1 at emphasis 1-1" "$(db "" "$first" "" "" "second<indexterm><primary>b</primary></indexterm><emphasis><emphasis></emphasis>e</emphasis>")" "" --at emphasis
# COPYFILE on a document not saved yet: the message once, when built.
check copy-unsaved "$docbook" "PV.FX.COPYFILE SRC=a.png&DEST=b.png" "can-run false
run false changes 0 at para 0-0" same "The document must first be saved." --at para --untitled
# COPYFILE beside the document; a destination outside the write roots.
echo png >"$work/a.png"
check copy "$docbook" 'PV.FX.COPYFILE SRC=a.png&DEST=$DOCDIR$/b.png' "can-run true
run true changes 0 at para 0-0" same "" --at para
cmp -s "$work/a.png" "$work/b.png" || { echo "FAIL copy: no copy"; failures=$((failures + 1)); }
check copy-outside "$docbook" "PV.FX.COPYFILE SRC=a.png&DEST=/tmp/../b.png" "can-run false
run false changes 0 at para 0-0" same "Unable to write to the file \"/tmp/../b.png\" due to restricted _taccess." --at para
# A second command that fails undoes the first; the selection stays.
check second-fails "$docbook" "PV.FX.HTML HTML=$em;PV.FX.LAUNCHDIALOG NAME=IMAGE" "can-run true
run false changes 0 at para 6-6" same "" --at para --end
# The drop text of a drag message.
check drag-message "$docbook" "JavaScript:PVDragMsg('PV.FX.HTML HTML=$em')" "can-run true
run true changes 1 at para 7-7" "$(db "" "$first$em" "" "" "$second")" "" --at para --end

# XHTML: the same verbs on an HTML document type.
xh() { printf '<html xmlns="http://www.w3.org/1999/xhtml"><head><title>Drops</title></head><body><div id="d1"%s><p>first</p></div><div><p id="p2">%s</p><p>%s</p></div></body></html>' "$@"; }
check x-image "$xhtml" "PV.FX.LAUNCHDIALOG NAME=IMAGE" "can-run true
run false changes 0 at font 0-0" same "" --at font
check x-id "$xhtml" "PV.FX.HTML HTML=<b>x</b>&ID=p2" "can-run true
run true changes 0 at font 0-0" same "" --at font
check x-end "$xhtml" "PV.FX.HTML HTML=<b>x</b>&ELEMENT=p&LOCATION=end" "can-run true
run true changes 1 at font 0-0" "$(xh "" 'second<font color="red">r</font><b>x</b>' 'third<font>s</font>')" "" --at font
check x-first "$xhtml" "PV.FX.SETATTRIB ELEMENT=div&NAME=class&VALUE=x&REL=FIRST" "can-run true
run true changes 1 at font 0-0" "$(xh ' class="x"' 'second<font color="red">r</font>' 'third<font>s</font>')" "" --at font
check x-removeall "$xhtml" "PV.FX.REMOVEALL ELEMENT=font" "can-run true
run true changes 1 at p 5-5" "$(xh "" second third)" "" --at font
check x-absent "$xhtml" "PV.FX.HTML HTML=<b>x</b>&ELEMENT=ins" "can-run false
run false changes 0 at font 0-0" same "" --at font

# From a macro: the FX object's members run their commands and answer true.
(cd "$work" && "$qntool" script --doc docbook.xml -o macro.xml -e \
  'Selection.MoveToElement("emphasis", true); Host.Echo(Application.FX.HTML("<emphasis>x</emphasis>"), Application.FX.SetAttribute("para", "role", "x", "PARENT"), Application.FX.RemoveAll("indexterm"));') \
  >"$work/out" 2>"$work/err"
if [ "$(cat "$work/out")" != "True True True" ] ||
   [ "$(tail -n 1 "$work/macro.xml")" != "$(db "" first "" ' role="x"' "second<emphasis>$em""e</emphasis>")" ]; then
  echo "FAIL macro: '$(cat "$work/out")' '$(cat "$work/err")' '$(tail -n 1 "$work/macro.xml")'"
  failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "all fx drop cases passed"
exit $((failures > 0))
