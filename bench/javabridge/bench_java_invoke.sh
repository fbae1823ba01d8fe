#!/usr/bin/env bash
# bench_java_invoke.sh BUILD_DIR [COUNT]: COUNT
# (10000) property gets of the running editor's Application.Visible through
# the Java bridge, against the same loop of a JScript run by qntool script
# over the same socket, in the same run and the same editor; prints both
# and the ratio (goal: the bridge within 2x). X server; the editor runs in a
# sandbox of its own.
set -eu
build=$(cd "$1" && pwd) count=${2:-10000}
root=$(cd "$(dirname "$0")/../.." && pwd)
java_sh=$root/javabridge/tests/java.sh libdir=$build/javabridge qntool=$build/tools/qntool/qntool
quenta4=$build/shell/wx/quenta4 classpath=$build/javabridge/classes:$build/bench/javabridge/classes
clsid="{3BBEE98D-742B-11D2-BD0A-00A024C36143}"
exec "$root/scripts/test-sandbox.sh" bash -s "$root" "$java_sh" "$libdir" "$classpath" "$qntool" "$quenta4" "$count" \
  "$clsid" <<'SCRIPT'
set -eu
root=$1 java_sh=$2 libdir=$3 classpath=$4 qntool=$5 quenta4=$6 count=$7 clsid=$8
"$quenta4" -RegServer
dispid=$("$qntool" typelib | awk '/^interface /{ i = $2 } i == "_Application" && /\] get Visible\(/ { gsub(/[][]/, "", $1); print $1; exit }')
exec "$root/scripts/with-xvfb.sh" bash -s "$java_sh" "$libdir" "$classpath" "$qntool" "$count" "$clsid" "$dispid" <<'RUN'
set -eu
java_sh=$1 libdir=$2 classpath=$3 qntool=$4 count=$5 clsid=$6 dispid=$7
java_ms=$("$java_sh" "$libdir" "$classpath" BenchInvoke "$clsid" "$dispid" "$count")
script_ms=$("$qntool" script --editor -e "
  var app = new ActiveXObject('Quenta.Application'), i, v;
  for (i = 0; i < 100; ++i) v = app.Visible;
  var start = new Date().getTime();
  for (i = 0; i < $count; ++i) v = app.Visible;
  Host.Echo(new Date().getTime() - start);
  app.Quit(2);")
echo "Application.Visible x $count over the editor's socket"
echo "  Java bridge:        $java_ms ms"
echo "  JScript (qntool):   $script_ms ms"
awk -v j="$java_ms" -v s="$script_ms" 'BEGIN { if (s > 0) printf "  ratio bridge/script: %.2f (goal <= 2)\n", j / s }'
RUN
SCRIPT
