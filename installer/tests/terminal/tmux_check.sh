#!/bin/sh
# Runs install in a real terminal under tmux: keys are sent to the pane and the pane is read
# back.  Checks the drive-table review, the colours (blink included), Ctrl-C at a typed line,
# an Alt combination captured as the hot key, and that the terminal is restored after a
# normal end and after SIGTERM.  Exits 77 (skipped) when tmux is not there or cannot start.
# Usage: tmux_check.sh INSTALL
set -u
install=$1
command -v tmux >/dev/null 2>&1 || { echo "tmux not found: skipped"; exit 77; }
work=$(mktemp -d)
sock=""
runs=0
t() { tmux -S "$sock" "$@"; }
stop_server() { [ -n "$sock" ] && t kill-server >/dev/null 2>&1; }
cleanup() { stop_server; rm -rf "$work"; }
trap cleanup EXIT
mkdir "$work/A" "$work/C"

fail() {
  echo "FAILED: $*"
  echo "--- pane:"
  t capture-pane -p -t check 2>/dev/null
  exit 1
}

# Waits up to 10 seconds for the pane to show a text.
wait_for() {
  i=0
  while [ $i -lt 100 ]; do
    t capture-pane -p -t check 2>/dev/null | grep -F -q -- "$1" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  fail "the pane never showed: $1"
}

# Starts install in a fresh 80x30 pane, on a tmux server of its own; afterwards the pane shows
# its status and whether the terminal is back in line mode.
start() {
  stop_server
  runs=$((runs + 1))
  sock="$work/tmux-$runs"
  t new-session -d -s check -x 80 -y 30 \
    "cd '$work' && '$install'; echo \"status \$?\"; stty -a | grep -o -- '-*icanon'; sleep 30" \
    || { echo "tmux cannot start a session: skipped"; exit 77; }
}

start
wait_for "Are there any changes? (Y or N)"
t send-keys -t check y 2 3 b 1 s
wait_for "2.   B:     1    SECONDARY   720K 3.5\"                 720K"
t send-keys -t check n
wait_for "Press Y if your secondary adapter is a CompatiCard(tm)"
t send-keys -t check y
wait_for "Please enter the number of the color for normal text -"
t send-keys -t check 1 2
wait_for "normal text - 12"
t capture-pane -p -e -t check | grep -q "$(printf '12\033\\[5m')" || fail "no blinking block cursor after 12"
t send-keys -t check C-c    # Ctrl-Break: the question is asked again with an empty line
sleep 0.3
t capture-pane -p -t check | grep -q "normal text - 12" && fail "Ctrl-C did not clear the line"
t send-keys -t check 3 0 Enter
wait_for "Please enter your key combination now:"
t send-keys -t check M-f
wait_for "status 0"
t capture-pane -p -t check | grep -q "^icanon" || fail "the terminal was not restored"
wait_for "drive table: 41 00 00 04 42 01 01 03 FF"
wait_for "CompatiCard flag: 2"
wait_for "normal text colour: 30"
wait_for "hot key: shift mask 08, scan code 21"

# SIGTERM while the program waits for a key: the terminal is put back all the same.
start
wait_for "Are there any changes? (Y or N)"
shell=$(t display-message -p -t check '#{pane_pid}')
pid=$(pgrep -P "$shell" | head -n 1)
[ -n "$pid" ] || fail "no install process under the pane's shell"
kill -TERM "$pid"
wait_for "status 143"
t capture-pane -p -t check | grep -q "^icanon" || fail "the terminal was not restored after SIGTERM"
echo "terminal check passed"
exit 0
