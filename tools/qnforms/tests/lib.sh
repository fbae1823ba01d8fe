# lib.sh: the qnforms window tests' shared steps. A test sources it, calls
# qn_begin, makes its forms in $work and hands the rest of itself to
# qn_display, which sources it again under a display of its own.
# Generous limits that only a hang reaches.

qn_lib=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib.sh
export qn_lib

# Skips the test without xdotool; $work, a folder of its own, goes at exit.
qn_begin() {
  command -v xdotool >/dev/null || { echo "no xdotool: skipped"; exit 77; }
  work=$(mktemp -d) || exit 1
  trap 'rm -rf "$work"' EXIT
}

# Runs the script on standard input with the arguments under a display of
# its own and ends the test with its status ($work goes then too).
qn_display() {
  "$(dirname "$qn_lib")/../../../scripts/with-xvfb.sh" bash -s "$@"
  exit $?
}

# Fails the test; with qnforms started, what it wrote to $log (when set) is shown and it ends.
fail() {
  echo "FAIL: $*"
  [ -n "${log:-}" ] && cat "$log"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  exit 1
}

# Evaluates the condition until it holds; false when it never does.
waitfor() {
  for _ in $(seq 600); do eval "$1" && return 0; sleep 0.1; done
  return 1
}

# qn_start MODE FORM [LOG]: "$qnforms MODE FORM" in the background as $pid,
# its standard error into LOG ($log) when one is named.
qn_start() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
  log=${3:-}
  if [ -n "$log" ]; then "$qnforms" "$1" "$2" 2>"$log" & else "$qnforms" "$1" "$2" & fi
  pid=$!
}

# qn_window VARIABLE TITLE [MESSAGE]: the id of the first window with the title
# (a pattern) into the variable; fails with the message when none shows or qnforms ends first.
qn_window() {
  local found= missing="no window titled with the form's caption"
  for _ in $(seq 600); do
    found=$(xdotool search --name "$2" 2>/dev/null | head -1)
    [ -n "$found" ] && break
    kill -0 "$pid" 2>/dev/null || fail "qnforms ended before its window showed"
    sleep 0.1
  done
  [ -n "$found" ] || fail "${3:-$missing}"
  printf -v "$1" %s "$found"
}

# Closes the window with Ctrl+W; fails when qnforms does not end, or ends with an error.
qn_close() {
  xdotool windowfocus --sync "$1" && xdotool key ctrl+w
  waitfor '! kill -0 "$pid" 2>/dev/null' || fail "qnforms did not close"
  wait "$pid" || fail "qnforms ended with $?"
}
