#!/bin/sh
# SIGTERM and SIGINT each stop a headless run that would otherwise go on for hours: the
# quit path runs, the save is written and the status is 0.
#   signal-stops-cleanly.sh MERGEGUARD WORK_FOLDER
set -eu
game="$1"; work="$2"
# Polls every tenth of a second, for at most a minute, until the command succeeds.
poll() {
  for _ in $(seq 600); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
started() { grep -q "GameStarted after" "$log" || ! kill -0 "$pid" 2>/dev/null; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
for signal in TERM INT; do
  data="$work/signal-$signal-data"; log="$work/signal-$signal.log"
  rm -rf "$data"
  "$game" --headless --frames 1000000000 --data-dir "$data" 2>"$log" &
  pid=$!
  poll started || true
  if ! grep -q "GameStarted after" "$log"; then
    kill -KILL "$pid" 2>/dev/null || true
    echo "SIG$signal: the game did not start"; cat "$log"; exit 1
  fi
  kill -s "$signal" "$pid"
  # A run that ignores the signal is killed rather than holding the test.
  poll ended || kill -KILL "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "SIG$signal: exit status $status, expected 0"; tail -5 "$log"; exit 1; }
  grep -q "Quitting on SIG$signal" "$log" || { echo "SIG$signal: the quit was not taken from the signal"; exit 1; }
  grep -q "App is shutting down, bye!" "$log" || { echo "SIG$signal: the quit path did not run"; exit 1; }
  test -f "$data/save.dat" || { echo "SIG$signal: no save.dat was written"; exit 1; }
done
