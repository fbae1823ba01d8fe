#!/bin/sh
# qntool edit drives the list commands (with the DocBook customization's list
# roles), the style element change and accepting and rejecting tracked
# changes on a DocBook document: each result is valid, and undo gives the
# document back as it was read.
# Usage: list_and_change_commands.sh QNTOOL TESTDATA_DIR DATA_DIR
set -u
qntool=$1
data=$2
rules=$3/Rules/docbookx.ctm
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
doc="$data/sample/book.xml"
failed=0

fail() {
  echo "$1"
  failed=1
}

valid() {
  xmllint --noout --nonet --valid "$1" 2>"$work/xmllint.err" || fail "$2: not valid: $(cat "$work/xmllint.err")"
}

"$qntool" edit "$doc" /dev/null -o "$work/read.xml" 2>/dev/null

# edit NAME STEPS...: the steps run, then once more followed by undo.
edit() {
  name=$1
  shift
  printf '%s\n' "$@" >"$work/$name"
  "$qntool" edit "$doc" "$work/$name" -o "$work/$name.xml" 2>"$work/$name.err" || fail "$name: exit $?"
  valid "$work/$name.xml" "$name"
  printf '%s\n' "$@" undo >"$work/$name.undo"
  "$qntool" edit "$doc" "$work/$name.undo" -o "$work/$name.undone.xml" 2>/dev/null
  cmp -s "$work/$name.undone.xml" "$work/read.xml" || fail "$name: undo does not give the document back"
}

edit indent "ctm $rules" "select /0/1/2/1/0 2" 20123
grep -q '<listitem><para>Write the content.</para><itemizedlist><listitem><para>Validate' "$work/indent.xml" ||
  fail "indent: the second item is not nested in the first"
grep -q '^Selection.ListIndent' "$work/indent.err" || fail "indent: statement"

# Indented and outdented again: the items stand as they stood, the emptied
# nested list is gone, and two undos give the document back.
printf 'ctm %s\nselect /0/1/2/1/0 2\n20123\nselect /0/1/2/0/1/0/0 2\n20122\n' "$rules" >"$work/outdent"
"$qntool" edit "$doc" "$work/outdent" -o "$work/outdent.xml" 2>/dev/null || fail "outdent: exit $?"
valid "$work/outdent.xml" outdent
count() { grep -o "$1" "$2" | wc -l; }
[ "$(count '<listitem>' "$work/outdent.xml")" = "$(count '<listitem>' "$work/read.xml")" ] || fail "outdent: items lost"
[ "$(count '<itemizedlist>' "$work/outdent.xml")" = "$(count '<itemizedlist>' "$work/read.xml")" ] ||
  fail "outdent: the emptied list stayed"
printf 'undo\nundo\n' >>"$work/outdent"
"$qntool" edit "$doc" "$work/outdent" -o "$work/outdent.undone.xml" 2>/dev/null
cmp -s "$work/outdent.undone.xml" "$work/read.xml" || fail "outdent: undo does not give the document back"

printf 'ctm %s\nselect /0/1/2/0/0 2\n20123\n' "$rules" >"$work/first"
"$qntool" edit "$doc" "$work/first" -o "$work/first.xml" 2>/dev/null
[ $? -eq 1 ] || fail "indent of the first item: not refused"

# Outside a nested list: the items of the outermost list become blocks, and
# a paragraph becomes an item of the list that follows it.
edit blocks "ctm $rules" "select /0/1/2 0 /0/1/2 2" 20122
grep -q '<para>Write the content.</para><para>Validate' "$work/blocks.xml" || fail "outdent to blocks: the items stayed"
grep -q '<itemizedlist>' "$work/blocks.xml" && fail "outdent to blocks: the emptied list stayed"
edit lastblock "ctm $rules" "select /0/1/2/1/0 3" 20122
grep -q '</itemizedlist><para>Validate' "$work/lastblock.xml" || fail "outdent of the last item: not after the list"
edit tolist "ctm $rules" "select /0/1/1 2" "20123 q:itemizedlist"
grep -q '<itemizedlist><listitem><para>Structured' "$work/tolist.xml" || fail "indent to a list: the paragraph is no item"
[ "$(grep -c '<itemizedlist>' "$work/tolist.xml")" = 1 ] || fail "indent to a list: the following list did not take it"

edit style "select /0/1/2 1" "14 q:orderedlist"
grep -q '<orderedlist>' "$work/style.xml" || fail "style: the list kept its type"

# Tracked insertions, one in a title: accept keeps their text, reject takes it out.
sed -e 's|<title>Tables</title>|<title>Tables<?qn-insertion_mark_start author="bob" time="20010203T040506+0000"?> here<?qn-insertion_mark_end?></title>|' \
    -e 's|Write the content|Write <?qn-insertion_mark_start author="bob" time="20010203T040506+0000"?>all <?qn-insertion_mark_end?>the content|' \
    "$doc" >"$work/marked.xml"
for step in 20853 20854; do
  printf '%s\n' "$step" >"$work/all$step"
  "$qntool" edit "$work/marked.xml" "$work/all$step" -o "$work/all$step.xml" 2>/dev/null || fail "$step: exit $?"
  valid "$work/all$step.xml" "$step"
  grep -q 'qn-insertion' "$work/all$step.xml" && fail "$step: a mark is left"
done
grep -q 'Write all the content' "$work/all20853.xml" || fail "accept all: the inserted text went"
grep -q '<title>Tables here</title>' "$work/all20853.xml" || fail "accept all: the title lost its insertion"
grep -q 'Write the content' "$work/all20854.xml" || fail "reject all: the inserted text stayed"
grep -q '<title>Tables</title>' "$work/all20854.xml" || fail "reject all: the title kept its insertion"

# Under Track Changes (20848) a list command is shown as one tracked
# replacement: rejecting all changes gives the document back as it was read,
# accepting all keeps the list; the result is valid and one undo takes it back.
cat >"$work/paras.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE article PUBLIC "-//OASIS//DTD DocBook XML V4.5//EN"
  "http://www.oasis-open.org/docbook/xml/4.5/docbookx.dtd">
<article><title>Steps</title><para>One.</para><para>Two.</para><para>Three.</para><para>Done.</para></article>
EOF
"$qntool" edit "$work/paras.xml" /dev/null -o "$work/paras.read.xml" 2>/dev/null

# tracked NAME DOCUMENT READ STEPS...: the steps after 20848, then followed by Reject All, by undo, by Accept All.
tracked() {
  name=$1 document=$2 read=$3
  shift 3
  printf '%s\n' "ctm $rules" 20848 "$@" >"$work/$name"
  "$qntool" edit "$document" "$work/$name" -o "$work/$name.xml" 2>/dev/null || fail "$name: exit $?"
  valid "$work/$name.xml" "$name"
  grep -q 'qn-deletion_mark' "$work/$name.xml" && grep -q 'qn-insertion_mark_start' "$work/$name.xml" ||
    fail "$name: no marks"
  for last in 20854 undo; do
    { cat "$work/$name"; echo $last; } >"$work/$name.$last"
    "$qntool" edit "$document" "$work/$name.$last" -o "$work/$name.$last.xml" 2>/dev/null
    cmp -s "$work/$name.$last.xml" "$read" || fail "$name: $last does not give the document back"
  done
  { cat "$work/$name"; echo 20853; } >"$work/$name.20853"
  "$qntool" edit "$document" "$work/$name.20853" -o "$work/$name.20853.xml" 2>/dev/null
  valid "$work/$name.20853.xml" "$name accepted"
  grep -q '<?qn-' "$work/$name.20853.xml" && fail "$name: accepted, an instruction is left"
}

tracked tracked-indent "$doc" "$work/read.xml" "select /0/1/2/1/0 2" 20123
grep -q '<listitem><para>Write the content.</para><itemizedlist><listitem><para>Validate' \
  "$work/tracked-indent.20853.xml" || fail "tracked indent: accepted, the second item is not nested in the first"
tracked tracked-tolist "$work/paras.xml" "$work/paras.read.xml" "select /0 1 /0 4" "20123 q:itemizedlist"
grep -q '<itemizedlist><listitem><para>One.</para></listitem><listitem><para>Two.</para></listitem><listitem><para>Three.</para></listitem></itemizedlist><para>Done.' \
  "$work/tracked-tolist.20853.xml" || fail "tracked paragraphs to a list: accepted, the paragraphs are no items"
tracked tracked-blocks "$doc" "$work/read.xml" "select /0/1/2 0 /0/1/2 2" 20122
grep -q '<para>Write the content.</para><para>Validate' "$work/tracked-blocks.20853.xml" ||
  fail "tracked outdent to blocks: accepted, the items stayed"

exit $failed
