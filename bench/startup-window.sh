#!/usr/bin/env bash
# The window's start-up and cost, side by side with an empty SDL2 program, under Xvfb
# (or the DISPLAY given): the first presented frame from outside (process launch to the line
# saying so), the game's first interactive frame the same way, an idle main menu's CPU a
# frame over 600 frames, and each process's memory. The game draws the way it chooses itself
# (--renderer auto: software without a GPU render node) and the empty program draws the same
# way; the memory of the other way (both accelerated, or both software) is printed beside it.
# Not run by ./test.
# Usage: bench/startup-window.sh [BUILD_DIR] (default build/rel, a Release build with the game)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/rel}
build=$(cd "$build" && pwd)
game="$build/app/mergeguard"
[ -x "$game" ] || { echo "startup-window: no game at $game (build the mergeguard target)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT

cc -O2 -o "$work/empty_window" bench/startup-window/empty_window.c $(pkg-config --cflags --libs sdl2)

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || scripts/setup
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  sleep 0.3
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-alsa}

# The game's own rule for --renderer auto, so the empty program draws the same way.
drawing=software
compgen -G "/dev/dri/renderD*" >/dev/null && drawing=accelerated

python3 - "$work" "$game" "$drawing" <<'PY'
import os, statistics, subprocess, sys, time

work, game, drawing = sys.argv[1], sys.argv[2], sys.argv[3]
other = "software" if drawing == "accelerated" else "accelerated"
runs = 7

def until_line(cmd, markers, env=None, timeout=60):
    """Milliseconds from launch to the first output line holding one of `markers`, and that line;
    the process is then stopped."""
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, bufsize=0)
    found = None
    buf = b""
    while found is None and time.perf_counter() - start < timeout:
        chunk = os.read(p.stdout.fileno(), 4096)
        if not chunk:
            break
        buf += chunk
        while b"\n" in buf and found is None:
            line, buf = buf.split(b"\n", 1)
            if any(m in line for m in markers):
                found = (time.perf_counter() - start) * 1000, line.decode(errors="replace")
    p.kill()
    p.wait()
    return found

def game_cmd(data, frames, renderer="auto"):
    return [game, "--data-dir", data, "--frames", str(frames), "--seed", "1", "--renderer", renderer]

def empty_cmd(frames, renderer):
    return [f"{work}/empty_window", "540", "960", str(frames), renderer]

def load():
    """The machine's load averages: every figure here is wall time, and others' work stretches it."""
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])

print(f"load average before the runs: {load()}")
empty, empty_default, first, started = [], [], [], []
for i in range(runs):
    # The empty program and the game take turns, so a busy moment hurts both alike.
    e = until_line(empty_cmd(0, drawing), [b"first frame presented"])
    # SDL2's own default, what an empty program gets when it asks for nothing: accelerated first.
    d = until_line(empty_cmd(0, "accelerated"), [b"first frame presented"])
    if d: empty_default.append(d[0])
    # The game's line comes once the frame that ran GameStarted is presented.
    g = until_line(game_cmd(f"{work}/data{i}", 100000), [b"First interactive frame", b"GameStarted after"])
    if e: empty.append(e[0])
    if g:
        first.append(g[0])
        started.append(g[1])
if not empty or not first:
    sys.exit("startup-window: a program did not report its first frame")
med = statistics.median
print(f"both drawing {drawing} (the game's choice on this machine)")
print(f"empty SDL2 window, first presented frame: median {med(empty):.1f} ms (runs: {', '.join(f'{v:.0f}' for v in empty)})")
print(f"game window, first interactive frame:     median {med(first):.1f} ms (runs: {', '.join(f'{v:.0f}' for v in first)})")
print(f"  the game's own line: {started[-1].strip()}")
print(f"ratio game / empty: {med(first) / med(empty):.2f} (target under 1.5; load average after: {load()})")
if drawing != "accelerated" and empty_default:
    print(f"empty SDL2 window with SDL's default (accelerated) renderer: median {med(empty_default):.1f} ms; "
          f"ratio game / that: {med(first) / med(empty_default):.2f}")

def cpu_and_memory(cmd):
    """CPU seconds (user + system, every thread) and peak/last resident memory in MiB."""
    p = subprocess.Popen(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = p.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(p.pid, 0)
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0, out

# Idle main menu: the difference between a long and a short run is the idle frames' cost.
short, long_ = 120, 720
data = f"{work}/idle"
subprocess.run(game_cmd(data, 30), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)  # a first start made the save
cpu_short = [cpu_and_memory(game_cmd(data, short))[0] for _ in range(3)]
results_long = [cpu_and_memory(game_cmd(data, long_)) for _ in range(3)]
cpu_long = [r[0] for r in results_long]
per_frame = (med(cpu_long) - med(cpu_short)) / (long_ - short) * 1000
print(f"idle main menu: {per_frame:.3f} ms CPU a frame over {long_ - short} frames (all threads; target under 1)")

cpu_empty, rss_empty, out_empty = cpu_and_memory(empty_cmd(600, drawing))
game_peak = med([r[1] for r in results_long])
print(f"memory, peak resident, {drawing}: empty SDL2 window {rss_empty:.1f} MiB, game window {game_peak:.1f} MiB "
      f"(difference {game_peak - rss_empty:.1f} MiB; target under 25)")

# The other way, for comparison: both draw it.
_, rss_other_empty, _ = cpu_and_memory(empty_cmd(600, other))
game_other = med([cpu_and_memory(game_cmd(data, long_, other))[1] for _ in range(3)])
print(f"memory, peak resident, {other}: empty SDL2 window {rss_other_empty:.1f} MiB, game window {game_other:.1f} MiB "
      f"(difference {game_other - rss_other_empty:.1f} MiB)")
PY
