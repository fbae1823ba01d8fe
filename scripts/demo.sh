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
