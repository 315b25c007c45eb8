#!/usr/bin/env bash
# Starts the real game: without a display, then in a window on a virtual one, where it has to draw, take a resize and
# a click, and quit in good order. Usage: window_test.sh PATH_TO_CASEBOOK
set -euo pipefail
game=$1

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

if [[ ${2:-} != --on-display ]]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state XDG_RUNTIME_DIR=$home
  # No sound device and no session bus. The graphics drivers leak, and are unloaded before they can be named.
  export SDL_AUDIODRIVER=none DBUS_SESSION_BUS_ADDRESS=disabled: ASAN_OPTIONS=detect_leaks=0
  unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

  said=$(timeout 60 "$game" 2>&1) && fail "it reported success without a display"
  [[ $said == *"no display"* && $said != *$'\n'* ]] || fail "without a display it said: $said"
  rm -rf "$XDG_STATE_HOME"

  xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -fbdir $home" "$0" "$game" --on-display
  exit
fi

# The virtual display's pixels are in this file; a black screen has next to no different byte values.
shows_a_picture() {
  (($(tail -c 3000000 "$XDG_RUNTIME_DIR/Xvfb_screen0" | od -An -v -tx1 -w1024 | cut -c1-3 | sort -u | wc -l) > 16))
}

"$game" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Casebook$') || fail "no window appeared"
for ((tries = 0; tries < 120; tries++)); do
  shows_a_picture && break
  sleep 0.5
done
shows_a_picture || fail "the window stayed blank"

xdotool windowsize --sync "$window" 900 700 mousemove --window "$window" 20 350 click 1 sleep 1
kill -TERM $pid || fail "the game stopped by itself"
wait $pid || fail "the game ended with status $?"
trap - EXIT
if grep ' error: ' "$XDG_STATE_HOME/casebook/casebook.log"; then fail "the game logged errors"; fi
