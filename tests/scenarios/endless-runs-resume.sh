#!/bin/sh
# Endless runs of the executable's simple player over one data folder each:
#  - a new player's first start plays until the game over, which the save records;
#  - a restart resumes the run where the last run stopped: the turns of two runs add up, boss
#    turns included, and the same seed and data give the same line;
#  - a kill -9 at any moment loses at most the turn in play: the next start resumes from the
#    last saved turn (or, killed at the last-chance prompt, ends that run as refused).
#   endless-runs-resume.sh MERGEGUARD SAVEDUMP WORK_FOLDER
set -eu
game="$1"; dump="$2"; work="$3"
field() { sed -n "s/.* $1=\([a-z0-9]*\).*/\1/p" "$2" | tail -1; }
play() {  # data-folder turns log [seed]
  "$game" --headless --autoplay --turns "$2" --seed "${4:-4}" --data-dir "$1" >"$3.out" 2>"$3"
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
data="$work/endless-resume"; rm -rf "$data"
play "$data" 3 "$work/endless-resume-1.log"
[ "$(field turn "$work/endless-resume-1.log.summary")" = 3 ] || { echo "the first part did not stop at turn 3"; cat "$work/endless-resume-1.log.summary"; exit 1; }
[ "$(field outcome "$work/endless-resume-1.log.summary")" = playing ]
play "$data" 2 "$work/endless-resume-2.log"
grep -q "Performing usual startup" "$work/endless-resume-2.log"
[ "$(field turn "$work/endless-resume-2.log.summary")" = 5 ] || { echo "the resumed run did not end at turn 5"; cat "$work/endless-resume-2.log.summary"; exit 1; }
"$dump" --compact "$data/save.dat" | grep -q '"CurrentAttempt":1[,}]' || { echo "the resumed run counted a new attempt"; exit 1; }

# 20 turns, then 10 more, end at turn 30 past the first boss fight, whose turns bring no
# wave; the same seed on a second folder gives the same line.
for copy in a b; do
  data="$work/endless-boss-$copy"; rm -rf "$data"
  play "$data" 20 "$work/endless-boss-$copy-1.log" 1
  play "$data" 10 "$work/endless-boss-$copy-2.log" 1
  line="$work/endless-boss-$copy-2.log.summary"
  [ "$(field outcome "$line")" = playing ] || { echo "the run ended before turn 30"; cat "$line"; exit 1; }
  [ "$(field turn "$line")" = 30 ] || { echo "20 then 10 turns did not end at turn 30"; cat "$line"; exit 1; }
  [ "$(field wave "$line")" -lt 31 ] || { echo "no boss turn in 30 turns: the check proves nothing"; cat "$line"; exit 1; }
  sed 's/ wall_ms=.*//' "$line" >"$line.replay"
done
cmp -s "$work/endless-boss-a-2.log.summary.replay" "$work/endless-boss-b-2.log.summary.replay" ||
  { echo "one seed and data gave two lines"; cat "$work"/endless-boss-?-2.log.summary; exit 1; }

# A kill -9 in the middle of a run: once the heartbeat of a turn shows, at once or a moment
# later, so the kill lands between turns or inside one.
for point in 2:0 17:0.05 40:0.15; do
  beat="${point%%:*}"; after="${point#*:}"
  data="$work/endless-kill-$beat"; rm -rf "$data"
  "$game" --headless --autoplay --turns 1000 --seed 4 --data-dir "$data" >/dev/null 2>"$work/endless-kill-$beat.log" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null && ! grep -q "^autoplay: turn $beat\$" "$work/endless-kill-$beat.log"; do sleep 0.02; done
  sleep "$after"
  kill -KILL "$pid" 2>/dev/null || { echo "turn $beat: the run ended before the kill"; exit 1; }
  wait "$pid" 2>/dev/null || true
  "$dump" --compact "$data/save.dat" >"$work/endless-kill-$beat.json" || { echo "kill at turn $beat: the save does not read"; exit 1; }
  grep -q '"gameField"' "$work/endless-kill-$beat.json" || { echo "kill at turn $beat: no run saved"; exit 1; }
  saved="$(sed -n 's/.*"EndlessMode":{[^}]*"TurnsPlayed":\([0-9]*\).*/\1/p' "$work/endless-kill-$beat.json")"
  [ "$saved" -ge $((beat - 1)) ] || { echo "kill at turn $beat: the save holds turn $saved"; exit 1; }
  play "$data" 1 "$work/endless-kill-$beat-next.log"
  if grep -q '"LastChance":true' "$work/endless-kill-$beat.json"; then
    [ "$(field outcome "$work/endless-kill-$beat-next.log.summary")" = over ] || { echo "kill at turn $beat: the prompt's run was not lost"; exit 1; }
  else
    turn="$(field turn "$work/endless-kill-$beat-next.log.summary")"
    outcome="$(field outcome "$work/endless-kill-$beat-next.log.summary")"
    # The resumed run plays one turn on top of the saved count.
    [ "$outcome" = over ] || [ "$turn" -eq $((saved + 1)) ] || { echo "kill at turn $beat: saved turn $saved, one more ended at turn $turn"; exit 1; }
  fi
done
