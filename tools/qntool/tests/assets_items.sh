#!/bin/sh
# qntool assets lists the items of the fixture folders and adds a file and a
# text to copies of them, prompts answered with their defaults; what it writes
# stays well-formed XML.
# Usage: assets_items.sh QNTOOL TESTDATA
set -u
qntool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$2/assets" "$work/root"
root="$work/root"
failed=0

expect_output() {
  if [ "$1" != "$2" ]; then printf 'expected:\n%s\nfound:\n%s\n' "$2" "$1"; failed=1; fi
}

out=$("$qntool" assets items "$root/Images" --root "$root")
expect_output "$out" "$(printf 'type\t0\n3\tImage\tlogo.gif\t')"

out=$("$qntool" assets insert "$root/Images" "photo 1.jpg" --root "$root")
expect_output "$out" "$(printf 'type\t0\n3\tImage\tlogo.gif\t\n4\tImage\tphoto 1.jpg\t')"
grep -q '<DESCRIPTION>photo 1.jpg</DESCRIPTION>' "$root/Images/fxitems.xml" || { echo "the description prompt took no default"; failed=1; }
grep -q '<SCRIPT' "$root/Images/fxitems.xml" && { echo "a script was copied into the new item"; failed=1; }

out=$("$qntool" assets insert "$root/Snippets" --text "caf$(printf '\303\251') & <b>" --root "$root")
expect_output "$out" "$(printf 'type\t13\n1\tSnippet\t\tcaf\303\251 & <b>')"

xmllint --noout "$root/Images/fxitems.xml" "$root/Snippets/fxitems.xml" || failed=1

# A folder without an items file is refused; nothing is made in it.
mkdir "$root/Empty"
if "$qntool" assets insert "$root/Empty" a.gif --root "$root" 2>/dev/null; then echo "an insert into a folder without items file succeeded"; failed=1; fi
[ -e "$root/Empty/fxitems.xml" ] && { echo "an items file was made"; failed=1; }
"$qntool" assets items "$root/Empty" --root "$root" 2>/dev/null
[ $? -eq 2 ] || { echo "listing a folder without items file is not a fatal input"; failed=1; }
"$qntool" assets 2>/dev/null
[ $? -eq 64 ] || { echo "no usage error"; failed=1; }
exit $failed
