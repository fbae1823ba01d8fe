#!/usr/bin/env bash
# drive_the_editor.sh QNAUTO QUENTA4: qnauto starts the editor by automation,
# opens a DocBook sample in it, reads and edits it, undoes the edit and quits.
set -u
qnauto=$1
quenta4=$2
sample=/usr/share/doc/docbook-xml/examples/test-4.5.xml
[ -r "$sample" ] || { echo "no $sample: skipped"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The class registry names the program, as an ordinary start leaves it.
"$quenta4" -RegServer || fail "the registration run"
exec "$here/../../../scripts/with-xvfb.sh" bash -s "$qnauto" "$sample" "$work" <<'SCRIPT'
set -u
qnauto=$1 sample=$2 work=$3
fail() { echo "FAIL: $*"; "$qnauto" Quit 2 >/dev/null 2>&1; exit 1; }
[ "$("$qnauto" Visible)" = False ] || fail "a start by automation shows its window"
"$qnauto" Application.Documents.Open "$sample" >/dev/null || fail "Documents.Open"
"$qnauto" ActiveDocument.xml > "$work/before.xml" || fail "ActiveDocument.xml"
grep -q '<chapter><title>bar</title>' "$work/before.xml" || fail "the markup read back: $(head -c 300 "$work/before.xml")"
"$qnauto" -class Quenta.Global Documents.Count | grep -qx 1 || fail "the Global object's Documents"
# Into the chapter after its first paragraph, then a new paragraph there.
"$qnauto" Selection.GotoNext 0 && "$qnauto" Selection.GotoNext 0 && "$qnauto" Selection.SelectElement &&
  "$qnauto" Selection.Collapse 1 || fail "moving the selection"
"$qnauto" Selection.InsertElement para || fail "Selection.InsertElement"
"$qnauto" ActiveDocument.xml > "$work/after.xml"
grep -q '</para><para></para>\|<para></para><para>' "$work/after.xml" || fail "no new paragraph: $(diff "$work/before.xml" "$work/after.xml")"
error=$("$qnauto" NoSuchMember 2>&1) && fail "an unknown member answered"
case $error in *0x80020006*) ;; *) fail "unknown member: $error" ;; esac
"$qnauto" ActiveDocument.Undo >/dev/null || fail "Undo"
"$qnauto" ActiveDocument.xml | cmp -s - "$work/before.xml" || fail "one Undo did not take the edit back"
"$qnauto" Quit 2 || fail "Quit"
for _ in $(seq 600); do  # a loaded machine may take a while
  [ -e "$XDG_RUNTIME_DIR/quenta/automation" ] || exit 0
  sleep 0.1
done
fail "the editor did not close"
SCRIPT
