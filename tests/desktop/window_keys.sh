#!/usr/bin/env bash
# The game in a real window played by keys alone: Tab and Enter (the keypad's too) go through the play
# page and the instructions into the first room. (The house's card over the play page, by keys, is the
# browser test's.) Each screen is given a second to come in from under its veil before the keys go.
# Run on a virtual display by ctest (tests/desktop/with_display.sh).
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
log="$work/screens.log"
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A key gone astray onto a link opens nothing.
export ER_AUDIO_DEVICE=none BROWSER=true
"$bin" --data-dir "$work/data" --report-screens --no-ads >"$log" 2>&1 &
pid=$!

await_screen() {
  if ! timeout 90 grep -q -m1 "^screen $1\$" <(tail -n +1 -f "$log"); then
    echo "the window never showed the screen $1; the game printed:"
    cat "$log"
    exit 1
  fi
}

await_screen playpage
win="$(timeout 30 xdotool search --sync --name '^Eleven Rooms$' | head -n1)"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
sleep 1
# rateBtn, play_btn, privacy: the second is the play button.
xdotool key --window "$win" Tab Tab
sleep 0.3
xdotool key --window "$win" KP_Enter
await_screen instrcutionpage
sleep 1
# rateBtn (focused as the page came), next_btn.
xdotool key --window "$win" Tab Return
await_screen main

kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with $status"; cat "$log"; exit 1; }
echo "window keys test passed"
