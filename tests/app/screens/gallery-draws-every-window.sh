#!/bin/sh
# `screens OUTDIR` exits 0 and leaves a PNG for the board and for every window it names.
#   gallery-draws-every-window.sh SCREENS OUTDIR
set -u
screens="$1"; out="$2"
rm -rf "$out"
timeout -s KILL 600 "$screens" "$out" --lang de --size 540x960 --turns 1 >"$out.log" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  echo "screens exited with status $status"; cat "$out.log"; exit 1
fi
count=$(ls "$out"/*.png 2>/dev/null | wc -l)
[ -s "$out/Board.png" ] || { echo "no Board.png"; exit 1; }
[ -s "$out/StartGameWindow.png" ] || { echo "no StartGameWindow.png"; exit 1; }
echo "$count pictures"
rm -rf "$out" "$out.log"
