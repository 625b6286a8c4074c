#!/usr/bin/env bash
# Runs a command on a virtual display of its own. Xvfb picks a free display number itself (-displayfd),
# so window tests started at the same moment, here or in another checkout, never meet on one display.
# Two servers starting together can both reach for the same number; the loser exits at once, so a start
# that gives no number is tried again.
set -euo pipefail
screen="${ER_TEST_SCREEN:-1024x768x24}"
dir="$(mktemp -d)"
xvfb=""
trap '[[ -n "$xvfb" ]] && { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; }; rm -rf "$dir"' EXIT
number=""
for attempt in 1 2 3; do
  rm -f "$dir/number"
  mkfifo "$dir/number"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/number" 2>"$dir/xvfb.log" &
  xvfb=$!
  if read -r -t 30 number <"$dir/number" && [[ -n "$number" ]]; then break; fi
  number=""
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
done
if [[ -z "$number" ]]; then
  echo "with_display: Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
