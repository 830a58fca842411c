#!/usr/bin/env bash
# Usage: tools/typing-trial.sh [-n TRIES] [-b BUSY_LOOPS] [-p PROGRAM] [DELAY...]
#
# Types into a new account's first row as a person would, in a real window:
# the program runs on a virtual X server of its own with openbox managing its
# windows (the window activations come from it), driven by real X key events
# (xdotool). Each try starts with no data, makes an account through the New
# Account form, waits DELAY seconds after the form closed, types "Bus fare"
# into the first row's payee, an amount, records the row and reads back what
# was stored. Tries go round the delays (default 0.4 0.8 1.2 2 3). With
# -b N, N busy loops keep the machine loaded meanwhile (default: none).
# Prints one line a try and the count that kept every letter.
set -euo pipefail
cd "$(dirname "$0")/.."

tries=20
busy=0
program=build/app/tallyra
while getopts "n:b:p:" option; do
  case "$option" in
    n) tries="$OPTARG" ;;
    b) busy="$OPTARG" ;;
    p) program="$OPTARG" ;;
    *) sed -n '2,12p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
delays=("$@")
[ ${#delays[@]} -gt 0 ] || delays=(0.4 0.8 1.2 2 3)
program="$(realpath "$program")"
for tool in Xvfb openbox xdotool sqlite3; do
  command -v "$tool" > /dev/null || { echo "typing-trial: $tool is missing (apt-get install -y xvfb openbox xdotool sqlite3)" >&2; exit 1; }
done

work="$(mktemp -d)"
server=""
manager=""
running=""
loops=()
cleanup() {
  for pid in "${loops[@]}" $running $manager $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"
openbox --sm-disable > "$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

# Waits up to $2 seconds for a visible window named $1; prints its id.
wait_for_window() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt "$deadline" ]; do
    if xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Waits up to $2 seconds until no visible window is named $1.
wait_for_no_window() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -lt "$deadline" ]; do
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
    sleep 0.02
  done
  return 1
}

for _ in $(seq "$busy"); do
  sh -c 'while :; do :; done' &
  loops+=($!)
done

kept=0
for try in $(seq "$tries"); do
  delay="${delays[$(((try - 1) % ${#delays[@]}))]}"
  home="$work/try$try"
  mkdir -p "$home/data" "$home/config"
  TALLYRA_DATA_DIR="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb \
    "$program" > "$home/log" 2>&1 &
  running=$!
  result="no window"
  if main="$(wait_for_window "Lumora Tallyra" 60)"; then
    sleep 1
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key --clearmodifiers ctrl+shift+n
    result="no form"
    if form="$(wait_for_window "New Account" 60)"; then
      sleep 0.5
      xdotool type --delay 30 "Everyday"
      xdotool key Return
      wait_for_no_window "New Account" 60 || true
      sleep "$delay"
      # From the new row's date: the check number, then the payee.
      xdotool key Tab Tab
      xdotool type --delay 40 "Bus fare"
      xdotool key Tab Tab Tab
      xdotool type --delay 40 "4.50"
      xdotool key ctrl+Return
      # A loaded machine may take a while to write the row.
      for _ in $(seq 40); do
        sleep 0.5
        result="$(sqlite3 "$home/data/tallyra.db" \
          "SELECT payee || ' ' || amount FROM transactions WHERE deleted_at IS NULL AND amount <> 0;" 2>&1 \
          | paste -sd '|' || true)"
        [ -n "$result" ] && break
      done
    fi
    : "$form"
  fi
  if [ "$result" = "Bus fare -450" ]; then
    kept=$((kept + 1))
  elif [ -z "$result" ] && [ -f "$home/data/tallyra.db" ]; then
    # What the window showed instead, for a look at what went wrong.
    result="nothing; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | paste -sd ',' || true); rows: $(sqlite3 "$home/data/tallyra.db" "SELECT payee || ' ' || amount FROM transactions;" 2>&1 | paste -sd '|' || true)"
  fi
  kill "$running" 2>/dev/null || true
  wait "$running" 2>/dev/null || true
  running=""
  printf 'try %2d  delay %-4s  stored: %s\n' "$try" "$delay" "${result:-nothing}"
done
echo "kept every letter: $kept of $tries (busy loops: $busy)"
