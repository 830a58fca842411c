#!/usr/bin/env bash
# Usage: tools/typing-trial.sh [-n TRIES] [-b BUSY_LOOPS] [-p PROGRAM] [DELAY...]
#        tools/typing-trial.sh -s SEED [-r SEQUENCES] [-b BUSY_LOOPS] [-p PROGRAM]
#
# Types into a register as a person would, in a real window: the program runs
# on a virtual X server of its own with openbox managing its windows (the
# window activations come from it), driven by real X key and mouse events
# (xdotool).
#
# Without -s: each try starts with no data, makes an account through the New
# Account form, waits DELAY seconds after the form closed, types "Bus fare"
# into the first row's payee, an amount, records the row and reads back what
# was stored. Tries go round the delays (default 0.4 0.8 1.2 2 3). Prints one
# line a try and the count that kept every letter.
#
# With -s SEED: one program, signed in to the sync service of the tests run
# as a program of its own (tallyra_trial_sync), types SEQUENCES rows
# (default 200): a new row's payee and amount, or an existing row's payee or
# memo. Between the keys of the typed value it puts, at random from the seed,
# one to three of: wheel steps over the table, a menu opened and closed with
# Escape (by a click on File, or Alt+E Escape Escape), a question answered No
# or Cancel (Ctrl+D, Ctrl+Q), Alt+Tab to another window and back, a click on
# the Payee header then on the Date header, a sync page landing (another
# device's change on the server: a row added, another row's memo, or the
# typed row itself changed or deleted). Each typed value must end stored in
# its own row, or refused with a message box that says why; it must never
# reach another row. Prints one line a sequence and the counts; a value
# saved over another device's change of the same row is counted apart.
#
# With -b N, N busy loops keep the machine loaded meanwhile (default: none).
set -euo pipefail
cd "$(dirname "$0")/.."

tries=20
busy=0
seed=""
sequences=200
program=build/app/tallyra
while getopts "n:b:p:s:r:" option; do
  case "$option" in
    n) tries="$OPTARG" ;;
    b) busy="$OPTARG" ;;
    p) program="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    r) sequences="$OPTARG" ;;
    *) sed -n '2,30p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
delays=("$@")
[ ${#delays[@]} -gt 0 ] || delays=(0.4 0.8 1.2 2 3)
program="$(realpath "$program")"
for tool in Xvfb openbox xdotool sqlite3 ${seed:+xmessage}; do
  command -v "$tool" > /dev/null || { echo "typing-trial: $tool is missing (apt-get install -y xvfb openbox xdotool x11-utils sqlite3)" >&2; exit 1; }
done

work="$(mktemp -d)"
server=""
manager=""
running=""
other=""
syncserver=""
loops=()
cleanup() {
  for pid in "${loops[@]}" $running $other $syncserver $manager $server; do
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

# ---- Interrupted sequences (-s SEED) ----------------------------------------

# Where the trial clicks, in the main window sized 1200x900: the File menu's
# title, the Date and Payee headers of the table, and the table's middle.
# Checked at the start: the header clicks must change the stored sort.
readonly FILE_TITLE=(19 8)
readonly DATE_HEADER=(348 97)
readonly PAYEE_HEADER=(571 97)
readonly TABLE_MIDDLE=(738 470)

# An X error (a window gone while asked about) ends xdotool: tried again
# once, then let go, as a slip of the person's hand.
xdo() {
  xdotool "$@" 2>/dev/null || { sleep 0.2; xdotool "$@" 2>/dev/null; } || true
}

sql() {
  sqlite3 -cmd ".timeout 5000" "$database" "$1" 2>/dev/null || true
}

sort_setting() {
  sed -n 's/^sortColumn=//p; s/^sortOrder=//p' "$home/config/Lumora/Tallyra.conf" 2>/dev/null | paste -sd ' '
}

click_at() {
  xdo mousemove --window "$main" "$1" "$2" click 1
}

# The program's windows shown besides the main window: a menu, a completion
# list or a message box.
others_shown() {
  xdotool search --onlyvisible --pid "$running" 2>/dev/null | grep -vx "$main" | grep -c . || true
}

box_shown() {
  local box
  for box in "Transaction Changed" "Account Deleted" "Opening Balance" "Delete Transaction" "Unsaved Transaction"; do
    if xdotool search --onlyvisible --name "^$box\$" > /dev/null 2>&1; then
      echo "$box"
      return 0
    fi
  done
  return 1
}

# A person closes a completion list before reaching for something else.
close_list() {
  if [ "$(others_shown)" -gt 0 ] && ! box_shown > /dev/null; then
    xdo key Escape
    sleep 0.2
  fi
}

pulls() {
  grep -c '^pulled' "$work/sync.log" || true
}

interrupt() {
  local what="$1"
  close_list
  case "$what" in
    wheel)
      xdo mousemove --window "$main" "${TABLE_MIDDLE[@]}" click --repeat 3 --delay 60 $((RANDOM % 2 ? 4 : 5))
      sleep 0.2
      ;;
    menu-mouse)
      click_at "${FILE_TITLE[@]}"
      sleep 0.4
      [ "$(others_shown)" -gt 0 ] && xdo key Escape
      sleep 0.3
      ;;
    menu-keys)
      xdo key alt+e
      sleep 0.4
      if [ "$(others_shown)" -gt 0 ]; then
        xdo key Escape
        sleep 0.2
        xdo key Escape
      fi
      sleep 0.3
      ;;
    question-delete|question-close)
      local title="Unsaved Transaction" answer=Escape
      if [ "$what" = question-delete ]; then
        title="Delete Transaction"
        answer=$([ $((RANDOM % 2)) -eq 0 ] && echo n || echo Escape)
        xdo key ctrl+d
      else
        xdo key ctrl+q
      fi
      if wait_for_window "$title" 5 > /dev/null; then
        sleep 0.2
        xdo key "$answer"
        wait_for_no_window "$title" 5 || true
      fi
      sleep 0.3
      ;;
    alt-tab)
      xdo key alt+Tab
      sleep 0.6
      xdo key alt+Tab
      sleep 0.6
      # Back where the typing was, as a person would make sure of.
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] || xdo windowactivate --sync "$main"
      sleep 0.2
      ;;
    header)
      click_at "${PAYEE_HEADER[@]}"
      sleep 0.4
      click_at "${DATE_HEADER[@]}"
      sleep 0.4
      [ "$(sort_setting)" = "0 0" ] || { click_at "${DATE_HEADER[@]}"; sleep 0.4; }
      ;;
    sync)
      # The page queued when the row's typing began lands now, if it has
      # not already between earlier keys.
      local deadline=$((SECONDS + 8))
      while [ "$(pulls)" -le "$pulls_at_queue" ] && [ $SECONDS -lt "$deadline" ]; do
        sleep 0.1
      done
      [ "$(pulls)" -gt "$pulls_at_queue" ] && landed=$((landed + 1))
      sleep 0.3
      ;;
  esac
}

# Rows as stored: id, payee, memo, amount, deleted.
snapshot() {
  sql "SELECT id || '|' || payee || '|' || memo || '|' || amount || '|' || (deleted_at IS NOT NULL) FROM transactions ORDER BY id;"
}

# Checks and look-ups in bash alone: under pipefail "printf | grep -q" fails
# when grep stops reading at its match and printf dies of SIGPIPE.
# True when the word is one of the arguments after it.
contains() {
  local word="$1" item
  shift
  for item in "$@"; do
    [ "$item" = "$word" ] && return 0
  done
  return 1
}

run_sequence() {
  local number="$1" kind column target="" token letters amount cents plan=() positions=() i
  local account opening
  account="$(sql "SELECT id FROM accounts WHERE name = 'Everyday' AND deleted_at IS NULL;")"
  # An existing row: the last one by date (the row above the new row).
  target="$(sql "SELECT id FROM transactions WHERE account_id = '$account' AND deleted_at IS NULL ORDER BY date DESC, created_at DESC, rowid DESC LIMIT 1;")"
  opening="$(sql "SELECT payee FROM transactions WHERE id = '$target';")"
  if [ $((RANDOM % 2)) -eq 0 ] || [ "$opening" = "Opening Balance" ]; then
    kind=new
    column=payee
    target=""
  else
    kind=edit
    column=$([ $((RANDOM % 2)) -eq 0 ] && echo payee || echo memo)
  fi
  letters="bcdfghjkmnpqrstvxz"
  token="Kq$(printf '%03d' "$number")w${letters:$((RANDOM % 18)):1}${letters:$((RANDOM % 18)):1}${letters:$((RANDOM % 18)):1}"
  cents=$((100 + RANDOM % 9900))
  amount="$((cents / 100)).$(printf '%02d' $((cents % 100)))"

  # One to three interruptions, each between two keys of the typed value.
  local kinds=(wheel menu-mouse menu-keys question alt-tab header sync)
  local count=$((1 + RANDOM % 3))
  for i in $(seq "$count"); do
    local what="${kinds[$((RANDOM % ${#kinds[@]}))]}"
    if [ "$what" = question ]; then
      what=$([ "$kind" = edit ] && [ $((RANDOM % 2)) -eq 0 ] && echo question-delete || echo question-close)
    fi
    plan+=("$what")
    positions+=($((1 + RANDOM % (${#token} - 1))))
  done

  local before after
  before="$(snapshot)"
  # Into the row: a new row from its date, or the row above it.
  xdo key ctrl+i
  sleep 0.4
  if [ "$kind" = new ]; then
    xdo key Tab Tab
  else
    xdo key Escape Up
    sleep 0.2
    if [ "$column" = payee ]; then xdo key Right Right; else xdo key Right Right Right Right; fi
    xdo key Return
    sleep 0.2
    xdo key ctrl+a
  fi
  sleep 0.2

  # Another device's change, served with the next pull.
  local changed=() change=""
  pulls_at_queue="$(pulls)"
  if contains sync "${plan[@]}"; then
    local others
    others="$(sql "SELECT id FROM transactions WHERE account_id = '$account' AND deleted_at IS NULL AND id <> '$target' ORDER BY random() LIMIT 1;")"
    case $((RANDOM % 6)) in
      0|1) change="add $account" ;;
      2|3) [ -n "$others" ] && change="memo $others pulled memo" && changed+=("$others") ;;
      4) [ -n "$target" ] && change="memo $target pulled memo" && changed+=("$target") ;;
      5) [ -n "$target" ] && change="delete $target" && changed+=("$target") ;;
    esac
    [ -n "$change" ] || change="add $account"
    echo "$change" >&4
  fi

  local typed=""
  for i in $(seq 0 $((${#token} - 1))); do
    local j
    for j in "${!positions[@]}"; do
      [ "${positions[$j]}" -eq "$i" ] && interrupt "${plan[$j]}"
    done
    xdo type --delay 0 "${token:$i:1}"
    typed+="${token:$i:1}"
    sleep 0.05
  done
  if [ "$kind" = new ]; then
    close_list
    xdo key Tab Tab Tab
    sleep 0.2
    xdo type --delay 40 "$amount"
  fi
  close_list
  xdo key ctrl+Return

  # What became of it: stored, or refused with a word.
  local outcome="" told="" box stored tries
  stored_now() {
    if [ "$kind" = new ]; then
      [ "$(sql "SELECT COUNT(*) FROM transactions WHERE account_id = '$account' AND deleted_at IS NULL AND payee = '$token' AND amount = -$cents;")" = 1 ]
    else
      [ "$(sql "SELECT $column FROM transactions WHERE id = '$target' AND deleted_at IS NULL;")" = "$token" ]
    fi
  }
  for tries in $(seq 40); do
    sleep 0.1
    if box="$(box_shown)"; then
      told="$box"
      sleep 0.2
      xdo key Return
      wait_for_no_window "$box" 5 || true
    fi
    if stored_now; then outcome=stored; break; fi
  done
  if [ -z "$outcome" ] && [ -n "$told" ]; then
    outcome="told ($told)"
  elif [ -z "$outcome" ]; then
    # Not written and nothing said: still in the open editor?
    xdo key ctrl+Return
    sleep 1
    if box="$(box_shown)"; then told="$box"; xdo key Return; wait_for_no_window "$box" 5 || true; fi
    if stored_now; then outcome="stored after a second Ctrl+Return"; else outcome=lost; fi
  fi

  # The other device's change is in before the rows are compared.
  if [ -n "$change" ]; then
    local deadline=$((SECONDS + 10))
    while [ "$(pulls)" -le "$pulls_at_queue" ] && [ $SECONDS -lt "$deadline" ]; do
      sleep 0.1
    done
    sleep 0.5
  fi
  # No other row changed but by the sync: each row as stored before, by id.
  after="$(snapshot)"
  local misplaced="" line
  local -A was=()
  while IFS= read -r line; do
    [ -n "$line" ] && was["${line%%|*}"]="$line"
  done <<< "$before"
  while IFS= read -r line; do
    local id="${line%%|*}" payee memo rowamount deleted
    [ -n "$id" ] || continue
    [ "$id" = "$target" ] && continue
    contains "$id" "${changed[@]}" && continue
    [ "${was[$id]-}" = "$line" ] && continue
    IFS='|' read -r _ payee memo rowamount deleted <<< "$line"
    if [ -n "${was[$id]+set}" ]; then
      misplaced+=" $id(was ${was[$id]#*|}, now ${line#*|})"
    elif [ "$payee" = "Pulled row" ] || { [ "$kind" = new ] && [ "$payee" = "$token" ]; }; then
      :
    else
      misplaced+=" new:$id($payee/$memo)"
    fi
  done <<< "$after"

  # A value typed into a row that another device changed meanwhile, saved
  # over that change: the version rule lets the row saved last stand whole,
  # so this is told apart from a plain "stored".
  if [[ "$outcome" == stored* ]] && [ -n "$target" ] && contains "$target" "${changed[@]}"; then
    outcome="saved over the other device's change (${outcome})"
  fi
  case "$outcome" in
    stored*) stored_count=$((stored_count + 1)) ;;
    saved\ over*) over_count=$((over_count + 1)) ;;
    told*) told_count=$((told_count + 1)) ;;
    *) lost_count=$((lost_count + 1)) ;;
  esac
  [ -n "$misplaced" ] && misplaced_count=$((misplaced_count + 1))
  printf 'seq %3d  %-4s %-5s %-12s %-42s %s%s\n' "$number" "$kind" "$column" "$token" "[${plan[*]}]" "$outcome" \
    "${misplaced:+  ELSEWHERE:$misplaced}${change:+  (sync: ${change%% *})}"
}

interrupted_trial() {
  local trialsync
  trialsync="$(dirname "$program")/../tools/trialsync/tallyra_trial_sync"
  [ -x "$trialsync" ] || { echo "typing-trial: $trialsync is missing (tools/build.sh tallyra_trial_sync)" >&2; exit 1; }
  RANDOM="$seed"
  mkfifo "$work/sync.in"
  "$trialsync" < "$work/sync.in" > "$work/sync.log" 2>&1 &
  syncserver=$!
  exec 4> "$work/sync.in"
  for _ in $(seq 100); do
    grep -q '^ready' "$work/sync.log" && break
    sleep 0.1
  done
  home="$work/interrupted"
  database="$home/data/tallyra.db"
  local tokens="$home/config/Lumora/app.lumora.tallyra"
  mkdir -p "$home/data" "$tokens"
  chmod 700 "$tokens"
  sed -n 's/^ACCESS_TOKEN=//p' "$work/sync.log" | tr -d '\n' > "$tokens/lumora_access_token"
  sed -n 's/^REFRESH_TOKEN=//p' "$work/sync.log" | tr -d '\n' > "$tokens/lumora_refresh_token"
  chmod 600 "$tokens"/*
  local environment=()
  mapfile -t environment < <(grep -E '^(AUTH_BASE_URL|AUTH_REALM_SLUG|AUTH_CLIENT_ID|ACCOUNT_API_URL|SYNC_API_URL)=' "$work/sync.log")

  xmessage -geometry 320x80+860+900 "Another window" > /dev/null 2>&1 &
  other=$!
  env "${environment[@]}" TALLYRA_DATA_DIR="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=xcb \
    "$program" > "$home/log" 2>&1 &
  running=$!
  wait_for_window "Lumora Tallyra" 60 > /dev/null || { echo "typing-trial: no window" >&2; exit 1; }
  sleep 2
  main="$(wait_for_window "Lumora Tallyra" 10)"
  xdo windowactivate --sync "$main"
  xdo windowsize --sync "$main" 1200 900
  xdo windowmove --sync "$main" 0 0
  xdo key --clearmodifiers ctrl+shift+n
  wait_for_window "New Account" 60 > /dev/null || { echo "typing-trial: no New Account form" >&2; exit 1; }
  sleep 0.5
  xdo type --delay 30 "Everyday"
  xdo key Return
  wait_for_no_window "New Account" 60 || true
  sleep 3

  # Where the clicks go: the headers must sort.
  click_at "${PAYEE_HEADER[@]}"
  sleep 0.5
  local payee_sort
  payee_sort="$(sort_setting)"
  click_at "${DATE_HEADER[@]}"
  sleep 0.5
  if [ "$payee_sort" != "2 0" ] || [ "$(sort_setting)" != "0 0" ]; then
    echo "typing-trial: the header clicks did not sort (\"$payee_sort\", \"$(sort_setting)\"): the window's layout moved" >&2
    exit 1
  fi

  stored_count=0 over_count=0 told_count=0 lost_count=0 misplaced_count=0 landed=0
  local number
  for number in $(seq "$sequences"); do
    if ! kill -0 "$running" 2>/dev/null; then
      echo "typing-trial: the program ended at sequence $number" >&2
      lost_count=$((lost_count + sequences - number + 1))
      break
    fi
    run_sequence "$number"
  done
  echo "seed $seed, $sequences sequences: stored in its own row $stored_count, refused with a message $told_count," \
    "gone without a word $lost_count, another row changed $misplaced_count; sync pages landed between keys $landed" \
    "(busy loops: $busy)"
  echo "typed value saved over another device's change of the same row: $over_count (not counted as stored above)"
}

if [ -n "$seed" ]; then
  interrupted_trial
  exit 0
fi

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
