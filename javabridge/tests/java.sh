#!/usr/bin/env bash
# java.sh LIBRARY_DIR CLASSPATH MAIN ARGS...: runs a Java program on the
# bridge with Debian's default Java (another JDK may be on the machine) and
# the bridge's library on java.library.path. A bridge built with the
# sanitizers needs their runtime, and the C++ runtime whose exceptions it
# watches, loaded before the virtual machine; the virtual machine's own
# signals and memory are left to it.
set -u
libdir=$1 classpath=$2
shift 2
export JAVA_HOME=/usr/lib/jvm/default-java
if [ -n "${QN_JAVA_PRELOAD:-}" ]; then
  export LD_PRELOAD="$QN_JAVA_PRELOAD" ASAN_OPTIONS="handle_segv=0:detect_leaks=0:allow_user_segv_handler=1"
fi
exec "$JAVA_HOME/bin/java" -Xss4m -Djava.library.path="$libdir" -cp "$classpath" "$@"
