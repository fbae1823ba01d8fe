#!/usr/bin/env bash
# scripts/profile-build.sh BUILD_DIR [CMAKE_ARGS...]
#
# Configures BUILD_DIR as a Release build optimised by a profile of opening
# documents. A counting build of the benchmarks and qntool opens the
# documents the benchmarks generate (records, a DocBook book in XML and SGML,
# an HTML page, a LinuxDoc article) with validation and without, writing
# them back, and styles and lays out the book; the folder is then configured
# to compile with those counts.
# Build the targets wanted in it afterwards, as in any build folder. A
# document the counting build cannot open only makes the profile smaller.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:?usage: scripts/profile-build.sh BUILD_DIR [CMAKE_ARGS...]}
shift

cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQN_BENCH=ON -DQN_PROFILE=generate "$@"
cmake --build "$dir" --target bench_parse bench_validate qntool
find "$dir" -name '*.gcda' -delete

docs=$(mktemp -d)
trap 'rm -rf "$docs"' EXIT
train() {  # train COMMAND... : one step of the profile; a failure is only reported
  "$@" >/dev/null 2>&1 || echo "profile-build: the step '$*' failed; the profile goes without it" >&2
}
export XDG_CACHE_HOME="$docs/cache"  # the DocBook rules are compiled afresh, not taken from the user's cache
qntool="$dir/tools/qntool/qntool"
train "$dir/bench/validate/bench_validate" --mb 2 --runs 1 --keep "$docs"
# bench_parse parses in child processes that end without writing counts:
# here it only writes the records, which qntool opens.
train "$dir/bench/bench_parse" --sizes 1 --runs 1 --keep "$docs"
train "$qntool" roundtrip "$docs/corpus-1.xml" "$docs/written"
for doc in "$docs"/book.xml "$docs"/book.sgm "$docs"/page.html "$docs"/article.sgml; do
  train "$qntool" roundtrip "$doc" "$docs/written"
  train "$qntool" roundtrip --validate "$doc" "$docs/written"
done
train "$qntool" style "$docs/book.xml"
train "$qntool" layout "$docs/book.xml"

cmake -S "$root" -B "$dir" -DQN_PROFILE=use
