#!/bin/sh
# Endless runs of the executable's simple player over one data folder each:
#  - a new player's first start plays until the game over, which the save records;
#  - a restart resumes the run where the last run stopped: the turns of two runs add up;
#  - a kill -9 at any moment loses at most the turn in play: the next start resumes from the
#    last saved turn (or, killed at the last-chance prompt, ends that run as refused).
#   endless-runs-resume.sh MERGEGUARD SAVEDUMP WORK_FOLDER
set -eu
game="$1"; dump="$2"; work="$3"
field() { sed -n "s/.* $1=\([a-z0-9]*\).*/\1/p" "$2" | tail -1; }
play() {  # data-folder turns log
  "$game" --headless --autoplay --turns "$2" --seed 4 --data-dir "$1" >"$3.out" 2>"$3"
  grep "^summary:" "$3.out" >"$3.summary" || { echo "no summary line in $3.out"; tail -5 "$3"; exit 1; }
}

# A new player's first start to the game over.
data="$work/endless-first"; rm -rf "$data"
play "$data" 1000 "$work/endless-first.log"
[ "$(field outcome "$work/endless-first.log.summary")" = over ] || { echo "the first run did not end"; exit 1; }
wave="$(field wave "$work/endless-first.log.summary")"
"$dump" --compact "$data/save.dat" >"$work/endless-first.json"
grep -q "\"BestScore\":$wave[,}]" "$work/endless-first.json" || { echo "the best score is not the wave $wave"; cat "$work/endless-first.json"; exit 1; }
if grep -q '"gameField"' "$work/endless-first.json"; then echo "a lost run is still saved"; exit 1; fi
grep -q '"CurrentAttempt":1[,}]' "$work/endless-first.json"

# A restart resumes the run: 3 turns, then 2 more on the same data folder end at turn 5.
# (The simple player loses within about ten turns on the packaged waves, so the two parts
# stay short of that.)
data="$work/endless-resume"; rm -rf "$data"
play "$data" 3 "$work/endless-resume-1.log"
[ "$(field turn "$work/endless-resume-1.log.summary")" = 3 ] || { echo "the first part did not stop at turn 3"; cat "$work/endless-resume-1.log.summary"; exit 1; }
[ "$(field outcome "$work/endless-resume-1.log.summary")" = playing ]
play "$data" 2 "$work/endless-resume-2.log"
grep -q "Performing usual startup" "$work/endless-resume-2.log"
[ "$(field turn "$work/endless-resume-2.log.summary")" = 5 ] || { echo "the resumed run did not end at turn 5"; cat "$work/endless-resume-2.log.summary"; exit 1; }
"$dump" --compact "$data/save.dat" | grep -q '"CurrentAttempt":1[,}]' || { echo "the resumed run counted a new attempt"; exit 1; }

# A kill -9 in the middle of a run.
for delay in 2 4 7; do
  data="$work/endless-kill-$delay"; rm -rf "$data"
  "$game" --headless --autoplay --turns 1000 --seed 4 --data-dir "$data" >/dev/null 2>"$work/endless-kill-$delay.log" &
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -f "$data/save.dat" ] || continue  # killed before the first save: nothing to resume
  "$dump" --compact "$data/save.dat" >"$work/endless-kill-$delay.json" || { echo "kill at ${delay}s: the save does not read"; exit 1; }
  saved="$(sed -n 's/.*"EndlessMode":{[^}]*"Wave":\([0-9]*\).*/\1/p' "$work/endless-kill-$delay.json")"
  play "$data" 1 "$work/endless-kill-$delay-next.log"
  if grep -q '"LastChance":true' "$work/endless-kill-$delay.json"; then
    [ "$(field outcome "$work/endless-kill-$delay-next.log.summary")" = over ] || { echo "kill at ${delay}s: the prompt's run was not lost"; exit 1; }
  elif grep -q '"gameField"' "$work/endless-kill-$delay.json"; then
    turn="$(field turn "$work/endless-kill-$delay-next.log.summary")"
    outcome="$(field outcome "$work/endless-kill-$delay-next.log.summary")"
    [ "$outcome" = over ] || [ "$turn" -eq "$saved" ] || { echo "kill at ${delay}s: saved wave $saved, resumed to turn $turn"; exit 1; }
  fi
done
