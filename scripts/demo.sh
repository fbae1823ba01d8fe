#!/usr/bin/env bash
# What `./build.sh run` shows without arguments: qntool at work on sample files.
set -uo pipefail
qntool=$1
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { printf '\n$ qntool %s\n' "$*"; "$qntool" "$@"; }

cat > "$work/demo.ini" <<'INI'
author = A. Writer
quenta4.rules_path = ${PVDIR}/Rules;${HOME}/rules
*.backup_suffix = .bak
INI
step config -pvconfig "$work/demo.ini" PVDIR author rules_path backup_suffix
step encode --from auto --to 6 "$root/testdata/encodings/latin1.txt" "$work/utf16be.txt"
printf 'bytes written: %s\n' "$(head -c 16 "$work/utf16be.txt" | od -An -tx1 | tr -s ' ')"
step encode --from auto --to 4 "$work/utf16be.txt" "$work/utf8.txt"
printf 'read back: %s\n' "$(cat "$work/utf8.txt")"

# A document into the tree and back: the canonical forms agree, and writing
# the written file again gives the same bytes.
article="$root/testdata/sample/article.xml"
step roundtrip "$article" "$work/article.xml"
step roundtrip "$work/article.xml" "$work/article2.xml" --encoding utf-16le
step roundtrip "$work/article2.xml" "$work/article3.xml" --encoding utf-16le
if command -v xmllint >/dev/null; then
  if cmp -s <(xmllint --c14n "$article") <(xmllint --c14n "$work/article2.xml"); then
    echo "canonical forms of the input and the UTF-16 output agree"
  else
    echo "canonical forms differ"
  fi
fi
cmp -s "$work/article2.xml" "$work/article3.xml" && echo "second write gives identical bytes"
printf 'UTF-16 output begins: %s\n' "$(head -c 8 "$work/article2.xml" | od -An -tx1 | tr -s ' ')"

# A DocBook 4.5 document: its DOCTYPE resolves through the system catalog, the
# DTD is compiled once into the per-user cache, the document validates and
# saves back.
book="$root/testdata/sample/book.xml"
export XDG_CACHE_HOME="$work/cache"
step parse --validate "$book" && echo "valid (rules compiled from the DTD)"
step parse --validate "$book" && echo "valid again (rules read from the cache)"
ls "$XDG_CACHE_HOME/quenta/rules"
step roundtrip "$book" "$work/book.xml"
if command -v xmllint >/dev/null && cmp -s <(xmllint --c14n "$book") <(xmllint --c14n "$work/book.xml"); then
  echo "canonical forms of the book and its saved copy agree"
fi
printf '\n$ qntool rules dump ... | grep -E "^(element|attribute) (table|tgroup)"\n'
"$qntool" rules dump "$XDG_CACHE_HOME"/quenta/rules/*.rlx | grep -E '^(element|attribute) (table|tgroup)\b' | sed -n 1,6p | cut -c1-150
