# Sourced by the test scripts that check many documents one by one.
# run_each FUNCTION ARG...
#   Runs FUNCTION ARG for every ARG, QN_TEST_JOBS (default 4) at a time, each
#   in a subshell that starts with failed=0 and exits with $failed; prints each
#   one's output in the order of the ARGs once all have run, and fails when
#   one of them did.
run_each() {
  local fn=$1
  shift
  local jobs=${QN_TEST_JOBS:-4} out i=0 running=0 status=0
  out=$(mktemp -d)
  for arg; do
    ( failed=0; "$fn" "$arg"; exit $failed ) >"$out/$i" 2>&1 || touch "$out/$i.failed" &
    i=$((i + 1)) running=$((running + 1))
    if [ $running -ge "$jobs" ]; then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
  for ((n = 0; n < i; n++)); do
    cat "$out/$n"
    [ -e "$out/$n.failed" ] && status=1
  done
  rm -rf "$out"
  return $status
}
