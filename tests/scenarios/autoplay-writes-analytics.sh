#!/bin/sh
# An autoplayed headless run leaves the outside services' files in "analytics/" of its data
# folder, one JSON line per event received: the analytics service's start and this first
# launch's attribution, the social network's app activation, the conversion service's start.
#   autoplay-writes-analytics.sh MERGEGUARD WORK_FOLDER
set -eu
game="$1"; data="$2/autoplay-analytics-data"
rm -rf "$data"
"$game" --headless --autoplay --turns 50 --data-dir "$data" 2>"$2/autoplay-analytics.log"
folder="$data/analytics"
for file in firebase facebook appsflyer; do
  test -s "$folder/$file.jsonl" || { echo "no events in analytics/$file.jsonl"; exit 1; }
done
grep -q '"event":"app_open"' "$folder/firebase.jsonl"
grep -q '"event":"af_first_open","params":{"campaign":"","source":"","status":"Organic"' "$folder/firebase.jsonl"
grep -q '"event":"fb_mobile_activate_app"' "$folder/facebook.jsonl"
grep -q '"event":"start"' "$folder/appsflyer.jsonl"
# Every line is one event with its UTC time.
if grep -v '^{"time":"[0-9-]*T[0-9:.]*Z","event":"[^"]*","params":{.*}}$' "$folder"/*.jsonl; then
  echo "a line of the wrong form"; exit 1
fi
# The account keys stay out of the files and the log.
if grep -q "Mq7Zr2KxP4nVbT9sLw3HcE\|m4gq7rd2xk9w" "$folder"/*.jsonl "$2/autoplay-analytics.log"; then
  echo "an account key was written"; exit 1
fi
