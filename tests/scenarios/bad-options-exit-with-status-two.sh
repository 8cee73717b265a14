#!/bin/sh
# Every bad value of a counted option is refused with a message and status 2, before the
# game starts (an accepted one would run until the kill below).
#   bad-options-exit-with-status-two.sh MERGEGUARD WORK_FOLDER
set -u
game="$1"; data="$2/bad-options-data"; log="$2/bad-options.log"
failed=0
check() {
  timeout -s KILL 60 "$game" --headless --data-dir "$data" "$@" >/dev/null 2>"$log"
  status=$?
  if [ "$status" -ne 2 ]; then
    echo "'$*' exited with status $status, expected 2"; failed=1
  elif ! grep -q "^mergeguard: " "$log"; then
    echo "'$*' gave no message"; failed=1
  fi
}
check --frames nope
for option in --frames --turns; do
  for value in 9223372036854775808 18446744073709551616 -1 0 1e3 12abc; do
    check "$option" "$value"
  done
done
check --seed 18446744073709551616
check --seed -1
exit $failed
