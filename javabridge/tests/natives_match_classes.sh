#!/usr/bin/env bash
# natives_match_classes.sh LISTER LIBRARY CLASSES: the bridge's table of
# natives names exactly the native methods of the compiled Java classes,
# with their signatures, and the library exports every one of them.
set -u
lister=$1 library=$2 classes=$3
export JAVA_HOME=/usr/lib/jvm/default-java
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
"$lister" > "$work/table" || { echo "FAIL: the lister"; exit 1; }
cut -d' ' -f1-3 "$work/table" | sort > "$work/from-table"
for class in PVVariant PVDispatch PVUnknown; do
  "$JAVA_HOME/bin/javap" -s -p -cp "$classes" "com.pv.types.$class" |
    awk -v class="$class" '/ native / { match($0, /_[A-Za-z]+\(/); name = substr($0, RSTART, RLENGTH - 1); getline;
                                         sub(/^ *descriptor: /, ""); print class, name, $0 }'
done | sort > "$work/from-classes"
diff "$work/from-table" "$work/from-classes" > "$work/diff" || { echo "FAIL: table and classes differ:"; cat "$work/diff"; exit 1; }
echo "$(wc -l < "$work/from-table") natives match the classes"
nm -D --defined-only "$library" | awk '{ print $3 }' | sort > "$work/exports"
cut -d' ' -f4 "$work/table" | sort > "$work/wanted"
missing=$(comm -23 "$work/wanted" "$work/exports")
[ -z "$missing" ] || { echo "FAIL: not exported: $missing"; exit 1; }
extra=$(comm -13 "$work/wanted" "$work/exports" | grep -v '^JNI_On\(Load\|Unload\)$' | grep '^Java_')
[ -z "$extra" ] || { echo "FAIL: exported beyond the table: $extra"; exit 1; }
echo "the library exports every native"
