#!/bin/sh
# A headless game opens no window, sound device, font or image, so it loads none of SDL's
# libraries, nor the display, sound-server and codec libraries behind them (several MiB of
# its resident memory). The dynamic loader's own trace lists every library the run opens.
#   headless-loads-no-sdl.sh MERGEGUARD WORK_FOLDER
set -u
game="$1"; data="$2/no-sdl-data"; log="$2/no-sdl.log"
rm -rf "$data"
LD_DEBUG=files timeout -s KILL 120 "$game" --headless --autoplay --turns 5 --seed 1 --data-dir "$data" \
  >/dev/null 2>"$log"
status=$?
if [ "$status" -ne 0 ]; then
  echo "the headless run exited with status $status"; tail -20 "$log"; exit 1
fi
if ! grep -q "file=libc.so" "$log"; then
  echo "the loader wrote no trace (LD_DEBUG=files), so nothing was checked"; exit 1
fi
if grep -q "file=[^ ]*SDL2" "$log"; then
  echo "a headless run loaded SDL:"; grep "file=[^ ]*SDL2" "$log" | sort -u; exit 1
fi
rm -rf "$data" "$log"
