#!/usr/bin/env bash
# drive_the_editor.sh JAVA_SH LIBDIR CLASSPATH QNTOOL QUENTA4 EXPECTED: Drive.java,
# through the bridge, starts the editor by automation under an X server of
# its own, opens a copy of Debian's DocBook sample, appends a text to its
# first para and saves it; the saved file must be the expected one.
set -u
java_sh=$1 libdir=$2 classpath=$3 qntool=$4 quenta4=$5 expected=$6
sample=/usr/share/doc/docbook-xml/examples/test-4.5.xml
[ -r "$sample" ] || { echo "no $sample: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cp "$sample" "$work/test.xml"

# The dispatch identifiers as the editor's type library gives them.
"$qntool" typelib > "$work/typelib" || fail "qntool typelib"
ids=()
for pair in Documents:_Application:Documents Open:Documents:Open ActiveDocument:_Application:ActiveDocument \
            documentElement:_DOMDocument:documentElement firstChild:DOMNode:firstChild \
            nextSibling:DOMNode:nextSibling nodeName:DOMNode:nodeName createTextNode:_DOMDocument:createTextNode \
            appendChild:DOMNode:appendChild Save:_Document:Save Quit:_Application:Quit; do
  IFS=: read -r name interface member <<<"$pair"
  id=$(awk -v interface="$interface" -v member="$member" \
         '/^interface /{ current = $2 } current == interface && $0 ~ ("\\] (get|method) " member "\\(") { gsub(/[][]/, "", $1); print $1; exit }' \
         "$work/typelib")
  [ -n "$id" ] || fail "no $interface.$member in the type library"
  ids+=("$name=$id")
done

# The class registry names the program, as an ordinary start leaves it.
"$quenta4" -RegServer || fail "the registration run"
# The editor closes when the driver lets it go (a loaded machine may take a
# while); the X server stays until it has, or the editor would die with its
# display and leave its sockets behind.
"$here/../../scripts/with-xvfb.sh" bash -c '
  "$@"; status=$?
  for _ in $(seq 600); do
    [ -e "$XDG_RUNTIME_DIR/quenta/automation" ] || exit $status
    sleep 0.1
  done
  exit 3' drive "$java_sh" "$libdir" "$classpath" Drive "{3BBEE98D-742B-11D2-BD0A-00A024C36143}" \
  "$work/test.xml" "${ids[@]}" > "$work/out" 2>&1
status=$?
cat "$work/out"
[ $status -ne 3 ] || fail "the editor did not close"
[ $status -eq 0 ] || fail "Drive ended with $status"
grep -qx "opened: true, active: true" "$work/out" || fail "the document was not opened"
grep -qx "root: book" "$work/out" || fail "the root element"
grep -qx "interface of the document: _Document" "$work/out" || fail "the interface name of the document"
grep -qx "unknown member: 0x80020003" "$work/out" || fail "an unknown member's failure"
cmp "$work/test.xml" "$expected" || fail "the saved file: $(diff "$expected" "$work/test.xml" | head -20)"
