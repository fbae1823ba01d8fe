#!/bin/sh
# Every command that reads a document, a DTD, an SGML declaration or rules
# exits 2 when its input is a folder or is missing, with a message that
# names the input: no abort, no sanitizer report, and no output file left
# behind.
# Usage: unreadable_inputs.sh QNTOOL
set -u
qntool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
mkdir "$work/folder"
failed=0

printf '<!ELEMENT a (#PCDATA)>\n' >"$work/a.dtd"

for input in "$work/folder" "$work/missing.xml"; do
  for command in "parse" "parse --no-validate" "events" "events --esis" "roundtrip" "roundtrip --validate" \
                 "style" "layout" "dtd" "dtd --decl" "rules compile" "rules dump"; do
    case $command in
      roundtrip*) set -- $command "$input" "$work/out.xml" ;;
      "dtd --decl") set -- dtd --decl "$input" "$work/a.dtd" ;;
      *) set -- $command "$input" ;;
    esac
    "$qntool" "$@" >"$work/output" 2>&1
    rc=$?
    if [ "$rc" -ne 2 ] || ! grep -qF "$input" "$work/output" || grep -q 'Sanitizer\|terminate called' "$work/output"; then
      echo "qntool $*: exit $rc, expected 2 with a message naming the input"
      cat "$work/output"
      failed=1
    fi
    if [ -e "$work/out.xml" ]; then
      echo "qntool $*: wrote an output file"
      rm -f "$work/out.xml"
      failed=1
    fi
  done
done
exit $failed
