#!/bin/sh
# The layer check on a small tree (tests/data/layers) with one wrong include for each of its
# rules beside includes it allows: it must fail and name exactly the wrong ones.
#   layer-check-catches-wrong-includes.sh CHECK_LAYERS TREE EXPECTED_OFFENCES
set -u
check="$1"; tree="$2"; expected="$3"
output=$("$check" "$tree")
status=$?
printf '%s\n' "$output"
if [ "$status" -eq 0 ]; then
  echo "the check passed a tree with wrong includes"
  exit 1
fi
printf '%s\n' "$output" | grep -v 'offence(s) against the layers$' | diff "$expected" - ||
  { echo "the offences named differ from $expected (< expected, > named)"; exit 1; }
