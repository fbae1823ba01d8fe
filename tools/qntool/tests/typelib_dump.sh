#!/bin/sh
# qntool typelib prints the whole automation type library: 80 dual and 2
# dispatch-only interfaces, 4 classes and 25 enumerations, with the ids,
# members and constants that scripts rely on.
# Usage: typelib_dump.sh QNTOOL
set -u
qntool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

if ! "$qntool" typelib >"$work/out" 2>"$work/err"; then
  echo "qntool typelib failed"; cat "$work/err"; exit 1
fi

count() {
  n=$(grep -c "$1" "$work/out")
  if [ "$n" -ne "$2" ]; then echo "expected $2 lines matching '$1', found $n"; failed=1; fi
}
count '^interface ' 80
count '^dispinterface ' 2
count '^coclass ' 4
count '^enum ' 25

expect() {
  if ! grep -qxF -- "$1" "$work/out"; then echo "missing line: $1"; failed=1; fi
}
expect 'library Quenta {3BBEE982-742B-11D2-BD0A-00A024C36143} 1.0 lcid 0x409'
expect 'interface Clipboard {3BBEE986-742B-11D2-BDDD-00A024C36143} : IDispatch dual'
expect '  [0x7] get HasFormat(VARIANT format) : VARIANT_BOOL'
expect 'interface _Application {3BBEE986-742B-11D2-BD0A-00A024C36143} : IDispatch dual hidden'
expect '  [0x16] method Prompt(BSTR Msg, [optional] VARIANT Text, [optional] VARIANT length, [optional] VARIANT MaxLength, [optional] VARIANT Title) : BSTR'
expect '  [0x4] get Selection() : Selection*'
expect 'interface DOMCDATASection {61A08379-8328-11D2-BD19-00A024C36143} : DOMText dual'
expect 'dispinterface ApplicationEvents {3BBEE987-742B-11D2-BD0A-00A024C36143} : IDispatch'
expect '  [0x3] method Quit() : void'
expect 'coclass Global {3BBEE98C-742B-11D2-BD0A-00A024C36143} creatable appobject predeclid'
expect '  ApplicationEvents default source'
expect '  pvExtend = 1'
expect '  pvViewUnspecified = -1'
expect '  vetGeneralError = 202'

# Members with their parameters, defaults and results.
expect '  [0x6] method MoveLeft([optional, defaultvalue(0)] PVMovementType MovementType) : void'
expect '  [0x3d] put elementAttribute(BSTR attrName, BSTR ElementName, long SkipNum, BSTR elementAttribute) : void'
expect '  [0x101] get Duplicate() : Range*'
expect '  [0xca] get nodeType() : long'
expect '  [0xd4] method insertBefore(DOMNode* newNode, VARIANT refNode) : DOMNode*'
expect '  [0x65] method createElement(BSTR name) : DOMElement*'
expect '  [0x6] method OpenTemplate([optional, defaultvalue("")] BSTR FileName) : _Document*'
expect '  [0x5] method SaveAs([optional] VARIANT FileName, [optional] VARIANT AddToRecentFiles) : void'
expect '  [0x0] get item(long index) : ResourceAsset*'
expect '  [0x2] method Add(BSTR name, VARIANT value) : void'
expect '  [0x191] method splitText(long offset) : DOMText*'
expect '  [0x1] method Add(BSTR name, [optional] VARIANT positon) : CommandBar*'
expect '  [0x20006] put faceId(long faceId) : void'

# The interfaces come in the library's order: the first, and the last.
first=$(grep -m1 '^interface \|^dispinterface ' "$work/out" | cut -d' ' -f2)
last=$(grep '^interface \|^dispinterface ' "$work/out" | tail -n1 | cut -d' ' -f2)
[ "$first" = DOMNode ] || { echo "first interface $first"; failed=1; }
[ "$last" = CommandBarButton ] || { echo "last interface $last"; failed=1; }

if [ "$(wc -c <"$work/err")" -ne 0 ]; then echo "unexpected messages:"; cat "$work/err"; failed=1; fi
exit $failed
