#!/bin/sh
# qntool lexicon build writes a speller lexicon of a word list: Debian's
# wamerican with the common words of testdata; a missing list and an
# unwritable file are fatal, a wrong command line is a usage error.
# Usage: lexicon_build.sh QNTOOL TESTDATA
set -u
qntool=$1
testdata=$2
words=/usr/share/dict/american-english
[ -r "$words" ] || { echo "wamerican is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

"$qntool" lexicon build "$words" "$work/american.lex" --common "$testdata/proofing/common-words.txt" || {
  echo "lexicon build failed"; exit 1; }
signature=$(head -c 4 "$work/american.lex" | od -An -tx1 | tr -d ' ')
[ "$signature" = "ff4b5644" ] || { echo "unexpected signature $signature"; failed=1; }
# The main list takes about four bytes a word.
size=$(wc -c <"$work/american.lex")
[ "$size" -gt 200000 ] && [ "$size" -lt 1000000 ] || { echo "unexpected size $size"; failed=1; }

expect_exit() {
  want=$1; shift
  "$qntool" "$@" >/dev/null 2>&1
  got=$?
  [ "$got" -eq "$want" ] || { echo "qntool $*: exit $got, expected $want"; failed=1; }
}
expect_exit 2 lexicon build "$work/missing.txt" "$work/out.lex"
expect_exit 2 lexicon build "$words" "$work/no/such/folder/out.lex"
expect_exit 64 lexicon build "$words"
expect_exit 64 lexicon list "$words" "$work/out.lex"
expect_exit 64 lexicon build "$words" "$work/out.lex" --unknown
exit $failed
