#!/bin/sh
# test_verdicts.sh SOLVER SAMPLES: runs the solver on drawings of each verdict
# and checks the verdict line and the exit status, which still says only
# whether line logic alone solved the puzzle.
set -eu
solver=$1
samples=$2
check() {
  file=$1 verdict=$2 expected_status=$3
  status=0
  output=$("$solver" "$samples/$file") || status=$?
  printf '%s\n' "$output" | grep -q "^verdict: $verdict" || {
    printf '%s\n' "$output"
    echo "test_verdicts: $file: expected the verdict '$verdict'" >&2
    exit 1
  }
  [ "$status" -eq "$expected_status" ] || {
    echo "test_verdicts: $file: exit status $status, expected $expected_status" >&2
    exit 1
  }
}
check heart.txt "line-solvable (" 0
check needs_guessing.txt "needs guessing (one answer" 1
check two_solutions.txt "several answers" 1
# A shared .non file without a goal: the same verdict, from the answer the
# import would find.
check heart.non "line-solvable (" 0
