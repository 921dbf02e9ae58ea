#!/bin/sh
# Runs install in a real terminal under tmux: keys are sent to the pane and the pane is read
# back.  Type-ahead (during the title, a burst at screen 17) is dropped where the keyboard is
# emptied.  A whole installation with the default answers, with the blinking block cursor,
# Ctrl-C at a typed line and Alt-F captured as the hot key; the written DSKPOP.COM and
# AUTOEXEC.BAT are checked, and the terminal must be restored after the normal end and after
# SIGTERM; a terminal smaller than 80x25 shows a notice until it grows, and Esc there ends
# the installer cleanly.  Exits 77 (skipped) when tmux is not there or cannot start.
# Usage: tmux_check.sh INSTALL MAKE_STANDIN
set -u
install=$1 make_standin=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux not found: skipped"; exit 77; }
work=$(mktemp -d)
sock=""
runs=0
t() { tmux -S "$sock" "$@"; }
stop_server() { [ -n "$sock" ] && t kill-server >/dev/null 2>&1; }
cleanup() { stop_server; rm -rf "$work"; }
trap cleanup EXIT
mkdir "$work/A" "$work/C"
"$make_standin" "$work/A/DSKPOP.COM" || exit 1

fail() {
  echo "FAILED: $*"
  echo "--- pane:"
  t capture-pane -p -t check 2>/dev/null
  exit 1
}

# Waits up to 30 seconds for the pane to show a text (a loaded machine may be slow).
wait_for() {
  i=0
  while [ $i -lt 300 ]; do
    t capture-pane -p -t check 2>/dev/null | grep -F -q -- "$1" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  fail "the pane never showed: $1"
}

# Waits up to 30 seconds for a text to leave the pane.
wait_gone() {
  i=0
  while [ $i -lt 300 ]; do
    t capture-pane -p -t check 2>/dev/null | grep -F -q -- "$1" || return 0
    sleep 0.1
    i=$((i + 1))
  done
  fail "the pane still shows: $1"
}

# Starts install in a fresh pane (80x30 unless COLUMNS ROWS are given), on a tmux server of its
# own; afterwards the pane shows its status and whether the terminal is back in line mode, on
# one line written at once.
start() {
  stop_server
  runs=$((runs + 1))
  sock="$work/tmux-$runs"
  t new-session -d -s check -x "${1:-80}" -y "${2:-30}" \
    "cd '$work' && '$install'; s=\$?; echo \"status \$s tty \$(stty -a | grep -o -- '-*icanon')\"; sleep 30" \
    || { echo "tmux cannot start a session: skipped"; exit 77; }
}

# A key typed during the title block is dropped with the keyboard's type-ahead: screen 1 waits.
start
wait_for "S O F T W A R E"
t send-keys -t check x
wait_for "press ESCape."
sleep 0.5
t capture-pane -p -t check | grep -q "Drive A: is to be used:" && fail "a key typed during the title answered screen 1"
t send-keys -t check x
wait_for "Drive A: is to be used:"
t send-keys -t check Enter
wait_for "destination is drive C:"
t send-keys -t check Enter
wait_for "Is this correct? (Y or N)"
t send-keys -t check y
wait_for "color for normal text -"
t send-keys -t check 1 2
wait_for "normal text - 12"
t capture-pane -p -e -t check | grep -q "$(printf '12\033\\[5m')" || fail "no blinking block cursor after 12"
t send-keys -t check C-c    # Ctrl-Break: the question is asked again with an empty line
wait_gone "normal text - 12"
t send-keys -t check 7 Enter
wait_for "color for highlighted text -"
t send-keys -t check 1 5 Enter
wait_for "color for product name text -"
t send-keys -t check 1 4 Enter
wait_for "Is the color selection satisfactory? (Y or N)"
t send-keys -t check y
wait_for "or N if it can't."
t send-keys -t check "y y"   # one burst: the second y must not answer screen 15
wait_for "information manually..."
sleep 0.5
t capture-pane -p -t check | grep -q "Are there any changes?" && fail "type-ahead answered screen 15"
t send-keys -t check y
wait_for "Are there any changes? (Y or N)"
t send-keys -t check n
wait_for "use DiskPop's default boot sector."
t send-keys -t check n
wait_for "Please enter your key combination now:"
t send-keys -t check M-f
wait_for "Good - now do it again to make sure."
t send-keys -t check M-f
wait_for "Press any key to continue..."
t send-keys -t check x
wait_for "Or press B if you want both a window and a tone..."
t send-keys -t check w
wait_for "or type the name of your command subdirectory."
t send-keys -t check Enter
wait_for "Copied to C:\\DSKPOP.COM"
t send-keys -t check x
wait_for "AUTOEXEC.BAT file? (Y or N)"
t send-keys -t check y
wait_for "C:\\AUTOEXEC.BAT installed."
t send-keys -t check x
wait_for "DiskPop IS NOW INSTALLED"
t send-keys -t check x
wait_for "status 0 tty"
t capture-pane -p -t check | grep -q "^status 0 tty icanon" || fail "the terminal was not restored"
# Machine class, completion signal, fast video, CompatiCard; the colours; Alt-F as hot key.
[ "$(od -An -tx1 -j11 -N4 "$work/C/DSKPOP.COM" | tr -d ' ')" = 01010100 ] || fail "header bytes 11-14"
[ "$(od -An -tx1 -j128 -N4 "$work/C/DSKPOP.COM" | tr -d ' ')" = 070f0e0f ] || fail "colour block"
[ "$(od -An -tx1 -j176 -N2 "$work/C/DSKPOP.COM" | tr -d ' ')" = 0821 ] || fail "hot-key block"
[ "$(od -An -c "$work/C/AUTOEXEC.BAT" | tr -d ' ')" = 'DSKPOPS\r\n' ] || fail "AUTOEXEC.BAT"

# SIGTERM while the program waits for a key: the terminal is put back all the same.
start
wait_for "press ESCape."
shell=$(t display-message -p -t check '#{pane_pid}')
pid=$(pgrep -P "$shell" | head -n 1)
[ -n "$pid" ] || fail "no install process under the pane's shell"
kill -TERM "$pid"
wait_for "status 143 tty"
t capture-pane -p -t check | grep -q "^status 143 tty icanon" || fail "the terminal was not restored after SIGTERM"
# A terminal smaller than 80x25: a notice instead of the screen, keys typed meanwhile dropped,
# the screen drawn whole once the terminal has grown; Esc while too small ends it cleanly.
start 70 20
wait_for "This terminal has 70 columns and 20 rows;"
t capture-pane -p -t check | grep -q "press ESCape." && fail "the title screen was drawn in a 70x20 terminal"
t send-keys -t check x
t resize-window -t check -x 80 -y 25
wait_for "press ESCape."
wait_gone "This terminal has"
t send-keys -t check x
wait_for "Drive A: is to be used:"
t resize-window -t check -x 80 -y 24
wait_for "This terminal has 80 columns and 24 rows;"
t send-keys -t check Enter
t resize-window -t check -x 100 -y 30
wait_for "Drive A: is to be used:"
sleep 0.5
t capture-pane -p -t check | grep -q "destination is drive C:" && fail "Enter typed while the terminal was too small was taken"
t resize-window -t check -x 60 -y 25
wait_for "This terminal has 60 columns and 25 rows;"
t send-keys -t check Escape
wait_for "status 1 tty"
t capture-pane -p -t check | grep -q "^status 1 tty icanon" || fail "the terminal was not restored after Esc"
t capture-pane -p -t check | grep -q "install: the terminal is smaller than 80 columns by 25 rows" ||
  fail "no message after Esc in a small terminal"

echo "terminal check passed"
exit 0
