#!/usr/bin/env bash
# The window with --speech on a machine where no speech service answers: the game says so in one line
# and plays on, from the play page into the first room and on to the library.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
log="$work/out.log"
: >"$log"
# The service's address leads nowhere, so the client finds no service there and starts none.
export ER_AUDIO_DEVICE=none
export SPEECHD_ADDRESS="unix_socket:$work/no-speech-service.sock"
"$bin" --speech --no-ads --data-dir "$work/data" --report-screens >"$log" 2>&1 &
pid=$!
await() {
  timeout "$2" grep -q -m1 "^screen $1\$" <(tail -n +1 -f "$log") && return
  echo "screen $1 never came; the game printed:"
  cat "$log"
  exit 1
}
await playpage 60
win="$(xdotool search --sync --name '^Eleven Rooms$' | head -n1)"
sleep 1
xdotool mousemove --window "$win" 400 300 click 1
await instrcutionpage 30
xdotool mousemove --window "$win" 680 420 click 1
await main 30
sleep 2  # the room's entry comes to rest
xdotool mousemove --window "$win" 130 380 click 1
await f1 30
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
told="$(grep -c '^elevenrooms: no speech (' "$log" || true)"
if [[ "$told" != 1 ]]; then
  echo "the missing speech service was told $told times, not once; the game printed:"
  cat "$log"
  exit 1
fi
