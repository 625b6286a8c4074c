#!/usr/bin/env bash
# The window on a machine whose audio cannot be opened (no sound card, or none this test may use): the
# device is tried when the game first plays a sound (the first room's tune), the game says so in one
# line of its own, the sound library underneath prints nothing of its own, and the game plays on.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
pid=""
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
log="$work/out.log"
: >"$log"
# The sound device's name leads nowhere, so the open fails on every machine, as it does without a card.
unset ER_AUDIO_DEVICE
export AUDIODEV=/nonexistent/sound-device
"$bin" --no-ads --data-dir "$work/data" --report-screens >"$log" 2>&1 &
pid=$!
await() {
  timeout "$2" grep -q -m1 "$1" <(tail -n +1 -f "$log") && return
  echo "\"$1\" never came; the game printed:"
  cat "$log"
  exit 1
}
await '^screen playpage$' 60
win="$(xdotool search --sync --name '^Eleven Rooms$' | head -n1)"
sleep 1
xdotool mousemove --window "$win" 400 300 click 1
await '^screen instrcutionpage$' 30
xdotool mousemove --window "$win" 680 420 click 1
await '^screen main$' 30
await 'cannot open the sound device' 30
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
if grep -q '^ALSA lib' "$log"; then
  echo "the sound library printed lines of its own:"
  cat "$log"
  exit 1
fi
told="$(grep -c 'sound' "$log" || true)"
if [[ "$told" != 1 ]]; then
  echo "the missing sound device was told in $told lines, not one; the game printed:"
  cat "$log"
  exit 1
fi
echo "quiet without sound test passed"
