#!/usr/bin/env bash
# Usage: tools/with-xvfb.sh COMMAND [ARGS...]
#
# Runs the command on a virtual X server of its own. The server picks a free
# display itself, so runs started side by side never share or race for one.
set -euo pipefail

work="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/log" &
server=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
display="$(head -n 1 "$work/display" 2>/dev/null || true)"
if [ -z "$display" ]; then
  echo "with-xvfb: the X server did not start" >&2
  cat "$work/log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
