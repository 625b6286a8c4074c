#!/usr/bin/env bash
# The game in a real window on a virtual display: the loader gives way to the play page under the
# house's interstitial card; the window resized tall and narrow, then wide and low, shows the stage at
# one scale, centred in the frame; a click on the card's close control removes it, and a mouse click at
# the play button's place opens the instruction page, each aimed where the resized window shows it.
# Drawn as a player launches it, no OpenGL library is mapped, nor a media library's tree.
# Run on a virtual display by ctest (tests/desktop/with_display.sh); ER_WINDOW_SHOTS=DIR keeps the screenshots there as PNG files.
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

export ER_AUDIO_DEVICE=none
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

# Blocks until the window reports a picture of that size on screen.
await_window() {
  if ! timeout 30 grep -q -m1 "^window $1\$" <(tail -n +1 -f "$log"); then
    echo "the window never drew itself at $1; the game printed:"
    cat "$log"
    exit 1
  fi
}

# Where the window shows a stage point: the stage at the largest scale that fits, centred on whole pixels.
at_stage() {
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 800 < h / 480 ? w / 800 : h / 480
    printf "%d %d", int((w - 800 * s) / 2) + x * s, int((h - 480 * s) / 2) + y * s
  }'
}

# Resizes the window, waits for its picture and checks it.
resize_and_look() {
  xdotool windowsize --sync "$win" "$1" "$2"
  await_window "$1x$2"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xwd -silent -id "$win" -out "$work/window.xwd"
  local copy=()
  [[ -n "${ER_WINDOW_SHOTS:-}" ]] && copy=("${ER_WINDOW_SHOTS}/window-$1x$2.png")
  python3 "$(dirname "$0")/window_picture.py" "$work/window.xwd" "${copy[@]}"
}

await_screen playpage
# Cairo draws every pixel: presenting them needs no GL stack (software GL costs a hundred megabytes).
if gl="$(grep -E '/lib(GL|EGL|GLX)[^/]*\.so|/dri/' "/proc/$pid/maps")"; then
  echo "the window mapped OpenGL libraries:"
  awk '{print $6}' <<<"$gl" | sort -u
  exit 1
fi
# Nor any of a media library's tree: the window is Xlib's, and no sound device is asked for here.
if media="$(grep -E '/lib(SDL2|pulse|wayland|dbus|systemd|asound|sndfile|gcrypt|drm|gbm)[^/]*\.so' "/proc/$pid/maps")"; then
  echo "the window mapped a media library's tree:"
  awk '{print $6}' <<<"$media" | sort -u
  exit 1
fi
win="$(timeout 30 xdotool search --sync --name '^Eleven Rooms$' | head -n1)"
# At the display's corner, so that the whole window is on screen for the screenshots.
xdotool windowmove --sync "$win" 0 0
resize_and_look 500 600
# The card's close control is centred at (762, 38); the card fills the screen until it is pressed.
xdotool mousemove --window "$win" $(at_stage 762 38) click 1
resize_and_look 1000 400
# The play button's centre is at (400, 300).
xdotool mousemove --window "$win" $(at_stage 400 300) click 1
await_screen instrcutionpage

# Closing the window ends the game normally.
kill -TERM "$pid"
wait "$pid"
status=$?
pid=""
[[ $status -eq 0 ]] || { echo "the game ended with $status"; cat "$log"; exit 1; }
echo "window smoke test passed"
