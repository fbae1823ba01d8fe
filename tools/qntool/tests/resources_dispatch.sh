#!/usr/bin/env bash
# qntool dispatch on the resource objects: the application resources
# without a content server, the application's and the document's
# properties and assets, the rule set outside its event and the
# ResourceManager without the asset chooser.
set -u
qntool="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -f /etc/sgml/catalog ] || { echo "no system catalog"; exit 77; }

expected='1: ApplicationResources #1
2: 0
3: error 0x80020009: Error: Index out of range, valid values are from 0 to Count-1.
4: Nothing
5: ResourcePropertyCollection #2
6: ResourceProperty #3
7: ResourcePropertyList #4
8: 1
9: ResourceSet #5
10: ""
11: ResourceAssetCollection #6
12: ResourceAsset #7
13: "logo.gif"
14: error 0x80020009: Error: unable to add tab.
15: (nothing returned)
16: false
17: _ResourceManager #8
18: error 0x80020009: Error: functionality not implemented.'
"$qntool" dispatch "$data/automation/docbook-para.xml" "$data/automation/docbook-resources.txt" >"$work/out" 2>"$work/err"
got=$?
if [ "$got" != 0 ] || [ "$(cat "$work/out")" != "$expected" ]; then
  echo "FAIL: exit $got, stdout '$(cat "$work/out")', stderr '$(cat "$work/err")'"
  exit 1
fi
echo "ok"
