#!/usr/bin/env bash
# The game in a real window on a virtual display: the loader gives way to the play page under the
# house's interstitial card, a click on the card's close control removes it, and a mouse click at the
# play button's place opens the instruction page. Run under xvfb-run by ctest.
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

export SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy
"$bin" --data-dir "$work/data" --report-screens >"$log" 2>&1 &
pid=$!

# Blocks until the game reports the screen (no polling); the loader takes about 13 s of real time.
await_screen() {
  if ! timeout 90 grep -q -m1 "^screen $1\$" <(tail -n +1 -f "$log"); then
    echo "the window never showed the screen $1; the game printed:"
    cat "$log"
    exit 1
  fi
}

await_screen playpage
win="$(timeout 30 xdotool search --sync --name '^Eleven Rooms$' | head -n1)"
# The stage (800 x 480) is stretched over the window; the play button's centre is at (400, 300).
eval "$(xdotool getwindowgeometry --shell "$win")"
# The card's close control is centred at (762, 38); the card fills the screen until it is pressed.
xdotool mousemove --window "$win" $((WIDTH * 762 / 800)) $((HEIGHT * 38 / 480)) click 1
xdotool mousemove --window "$win" $((WIDTH * 400 / 800)) $((HEIGHT * 300 / 480)) click 1
await_screen instrcutionpage

# Closing the window ends the game normally.
kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with $status"; cat "$log"; exit 1; }
echo "window smoke test passed"
