#!/usr/bin/env bash
# What `./build.sh run` shows without arguments: qntool at work on the sample files.
set -euo pipefail
qntool=$1
root=$(cd "$(dirname "$0")/.." && pwd)
"$qntool" 2>&1 || true
