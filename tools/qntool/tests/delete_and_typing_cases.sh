#!/bin/sh
# qntool edit cases of the Delete key (57632), delete (40), typing runs, Enter (430) and the splits (15, 16) on
# DocBook documents read through the system catalog: each case's output
# holds its edit, and undo gives the document back byte for byte.
# Usage: delete_and_typing_cases.sh QNTOOL TESTDATA_DIR
set -u
qntool=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
ops="$data/editing/ops.xml"
example=/usr/share/doc/docbook-xml/examples/test-4.5.xml

fail() {
  echo "$1" >>"$work/failures"
}

# name | document | steps (";" between them) | exit | text the output holds | statement
cases() {
  cat <<'TABLE'
a white-space run at once|OPS|select /0/2 6;57632|0|<para>Secondpara</para>|
a reference whole|OPS|select /0/3 3;57632|0|<para>By , a -- b.</para>|
into an inline element|OPS|select /0/1 6;57632|0|<emphasis>tress</emphasis>|
the end of a paragraph joins the next|OPS|select /0/2 11;57632|0|<para>Second para By &product;, a -- b.</para>|
the end of the last block changes nothing|OPS|select /0/5/1 18;57632|1||
40 at the caret|OPS|select /0/2 0;40|0|<para>econd para</para>|Selection.Delete
typing with backspaces|OPS|select /0/2 6;key abc\b\b|0|<para>Seconda para</para>|Selection.PasteStringAsText "a"
backspaces before the run|OPS|select /0/2 6;key \b\bxy|0|<para>Secoxy para</para>|Selection.PasteStringAsText ""+chr(8)+""+chr(8)+"xy"
typing over a selection|OPS|select /0/2 0 /0/2 6;key First|0|<para>First para</para>|Selection.PasteStringAsText "First"
a leading line end goes as a run|EXAMPLE|select /0/1/1 0;57632|0|<para>foo|
a join the rules refuse changes nothing|EXAMPLE|select /0/1/1 5;57632|1||
the end of a table cell changes nothing|EXAMPLE|select /0/1/2/0/0/0/0 3;57632|1||
Enter in the middle of a paragraph splits it|OPS|select /0/2 3;430|0|<para>Sec</para><para>ond para</para>|Selection.TypingSplit
Enter at the end of a paragraph starts another|OPS|select /0/2 11;430|0|<para>Second para</para><para><?qn-replace_text {para}?></para>|Selection.TypingSplit
Enter inside an inline element splits up through its block|OPS|select /0/1/0 3;430|0|</emphasis></para><para><emphasis>|
15 splits up through the block|OPS|select /0/1/0 3;15|0|<emphasis>str</emphasis></para><para><emphasis>ess</emphasis>|
16 in the block itself has nothing to split|OPS|select /0/2 3;16|1||
TABLE
}

"$qntool" edit "$ops" /dev/null -o "$work/ops.xml" 2>/dev/null
"$qntool" edit "$example" /dev/null -o "$work/example.xml" 2>/dev/null

n=0
cases | while IFS='|' read -r name document steps code holds statement; do
  n=$((n + 1))
  case $document in
    OPS) doc=$ops read=$work/ops.xml ;;
    *) doc=$example read=$work/example.xml ;;
  esac
  printf '%s\n' "$steps" | tr ';' '\n' >"$work/steps$n"
  "$qntool" edit "$doc" "$work/steps$n" -o "$work/after$n.xml" 2>"$work/err$n"
  got=$?
  [ "$got" -eq "$code" ] || fail "$name: exit $got, expected $code"
  if [ -n "$holds" ]; then
    grep -qF "$holds" "$work/after$n.xml" || fail "$name: the output does not hold $holds"
    # The edits of the fixture keep it valid against its DTD.
    if [ "$document" = OPS ]; then
      xmllint --noout --valid --nonet "$work/after$n.xml" 2>/dev/null || fail "$name: the output is not valid"
    fi
  else
    cmp -s "$work/after$n.xml" "$read" || fail "$name: the document changed"
  fi
  if [ -n "$statement" ]; then
    # A VBScript call without arguments ends in its separator blank.
    sed 's/ *$//' "$work/err$n" | grep -qxF "$statement" || fail "$name: no statement $statement"
  fi
  # One undo gives the document back byte for byte; redo takes the edit again.
  if [ "$code" -eq 0 ]; then
    { cat "$work/steps$n"; echo undo; } >"$work/undo$n"
    "$qntool" edit "$doc" "$work/undo$n" -o "$work/undone$n.xml" 2>/dev/null
    cmp -s "$work/undone$n.xml" "$read" || fail "$name: undo does not give the document back"
    { cat "$work/undo$n"; echo redo; } >"$work/redo$n"
    "$qntool" edit "$doc" "$work/redo$n" -o "$work/redone$n.xml" 2>/dev/null
    cmp -s "$work/redone$n.xml" "$work/after$n.xml" || fail "$name: redo differs from the edit"
  fi
done

# Under Track Changes (20848) a typing run leaves an insertion mark over what
# it typed and a deletion mark holding what Backspace erased from before it;
# what it typed and erased itself leaves nothing. Rejecting all changes gives
# the text before the run back, accepting all the run's text alone. The
# outputs stay valid; one undo gives the document back, redo the marks again.
para="$data/automation/docbook-para.xml"
"$qntool" edit "$para" /dev/null -o "$work/para.xml" 2>/dev/null

# name | steps after 20848 | text the output holds, authors and times left out | the text once all is accepted | statement
tracked_cases() {
  cat <<'TABLE'
typed|select /0/1 0;key XYZ|<para><?qn-insertion_mark_start?>XYZ<?qn-insertion_mark_end?>abc<emphasis>|<para>XYZabc<emphasis>|Selection.PasteStringAsText "XYZ"
erased then typed|select /0/1 3;key \b\bQ|<para>a<?qn-deletion_mark data="bc"?><?qn-insertion_mark_start?>Q<?qn-insertion_mark_end?><emphasis>|<para>aQ<emphasis>|Selection.PasteStringAsText ""+chr(8)+""+chr(8)+"Q"
erased only|select /0/1 3;key \b|<para>ab<?qn-deletion_mark data="c"?><emphasis>|<para>ab<emphasis>|
typed and erased in the run|select /0/1 3;key XY\b|<para>abc<?qn-insertion_mark_start?>X<?qn-insertion_mark_end?><emphasis>|<para>abcX<emphasis>|
erased across the run start|select /0/1 3;key X\b\b|<para>ab<?qn-deletion_mark data="c"?><emphasis>|<para>ab<emphasis>|
TABLE
}

# The output of a script of steps, marks without their authors and times.
tracked_run() {
  { echo 20848; printf '%s\n' "$1" | tr ';' '\n'; } >"$work/tsteps"
  "$qntool" edit "$para" "$work/tsteps" -o "$2" 2>"$work/terr"
}
untimed() { sed -e 's/ author="[^"]*"//g' -e 's/ time="[^"]*"//g' "$1"; }

tracked_cases | while IFS='|' read -r name steps holds accepted statement; do
  tracked_run "$steps" "$work/tafter.xml" || fail "tracked, $name: refused"
  untimed "$work/tafter.xml" | grep -qF "$holds" || fail "tracked, $name: the output does not hold $holds"
  xmllint --noout --valid --nonet "$work/tafter.xml" 2>/dev/null || fail "tracked, $name: the output is not valid"
  if [ -n "$statement" ]; then
    sed 's/ *$//' "$work/terr" | grep -qxF "$statement" || fail "tracked, $name: no statement $statement"
  fi
  tracked_run "$steps;undo" "$work/tundone.xml"
  cmp -s "$work/tundone.xml" "$work/para.xml" || fail "tracked, $name: undo does not give the document back"
  tracked_run "$steps;undo;redo" "$work/tredone.xml"
  [ "$(untimed "$work/tredone.xml")" = "$(untimed "$work/tafter.xml")" ] || fail "tracked, $name: redo differs from the edit"
  tracked_run "$steps;20854" "$work/trejected.xml"
  cmp -s "$work/trejected.xml" "$work/para.xml" || fail "tracked, $name: rejecting all does not give the document back"
  tracked_run "$steps;20853" "$work/taccepted.xml"
  grep -qF "$accepted" "$work/taccepted.xml" || fail "tracked, $name: accepted, the output does not hold $accepted"
  grep -q '<?qn-' "$work/taccepted.xml" && fail "tracked, $name: accepted, an instruction is left"
done

[ -s "$work/failures" ] && { cat "$work/failures"; exit 1; }
exit 0
