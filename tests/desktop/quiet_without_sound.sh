#!/usr/bin/env bash
# The window on a machine whose audio cannot be opened (no sound card, or none this test may use): the
# game says so in one line of its own, and the sound library underneath prints nothing of its own.
set -euo pipefail
bin="$1"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
log="$work/out.log"
# The sound device's name leads nowhere, so the open fails on every machine, as it does without a card.
export AUDIODEV=/nonexistent/sound-device
"$bin" --data-dir "$work/data" --report-screens >"$log" 2>&1 &
pid=$!
if ! timeout 60 grep -q -m1 '^window ' <(tail -n +1 -f "$log"); then
  echo "the window never drew itself; the game printed:"
  cat "$log"
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
if grep -q '^ALSA lib' "$log"; then
  echo "the sound library printed lines of its own:"
  cat "$log"
  exit 1
fi
