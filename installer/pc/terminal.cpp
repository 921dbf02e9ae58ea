#include "terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pc {

// --- decoding

namespace {

constexpr uint8_t kShiftBit = 1, kAltBit = 2, kCtrlBit = 4;  // xterm modifier parameter - 1

uint8_t flags_of(int modifier) {
  int m = modifier > 1 ? modifier - 1 : 0;
  return static_cast<uint8_t>(((m & kShiftBit) ? kLeftShiftFlag : 0) | ((m & kAltBit) ? kAltFlag : 0) |
                              ((m & kCtrlBit) ? kCtrlFlag : 0));
}

// The key of a character, with Alt (and shift when the character needs it).
std::optional<KeyStroke> alt_char(char c) {
  std::optional<CharKey> k = char_key(c);
  if (!k) return std::nullopt;
  return key_with(k->scan, static_cast<uint8_t>(kAltFlag | (k->shifted ? kLeftShiftFlag : 0)));
}

// A plain byte: characters, Enter, Tab, Backspace, Ctrl-letters, Ctrl-C as Ctrl-Break.
std::optional<KeyStroke> plain_byte(unsigned char b) {
  switch (b) {
    case '\r':
    case '\n': return key_with(scan::kEnter);
    case '\t': return key_with(scan::kTab);
    case 0x7F:
    case '\b': return key_with(scan::kBackspace);
    case 0x03: return key_with(scan::kBreak, kCtrlFlag);
    default: break;
  }
  if (b >= 1 && b <= 26) return key_with(char_key(static_cast<char>('a' + b - 1))->scan, kCtrlFlag);
  if (b == 0x1C) return key_with(char_key('\\')->scan, kCtrlFlag);
  if (b == 0x1D) return key_with(char_key(']')->scan, kCtrlFlag);
  if (b >= 0x20 && b < 0x7F) return typed_char(static_cast<char>(b));
  return std::nullopt;  // other control bytes and non-ASCII characters type nothing
}

// The key of a CSI or SS3 sequence's final byte and number.
std::optional<uint8_t> sequence_key(char final, int number) {
  switch (final) {
    case 'A': return scan::kUp;
    case 'B': return scan::kDown;
    case 'C': return scan::kRight;
    case 'D': return scan::kLeft;
    case 'H': return scan::kHome;
    case 'F': return scan::kEnd;
    case 'P': return scan::kF1;
    case 'Q': return static_cast<uint8_t>(scan::kF1 + 1);
    case 'R': return static_cast<uint8_t>(scan::kF1 + 2);
    case 'S': return static_cast<uint8_t>(scan::kF1 + 3);
    case '~': break;
    default: return std::nullopt;
  }
  switch (number) {
    case 1:
    case 7: return scan::kHome;
    case 2: return scan::kInsert;
    case 3: return scan::kDelete;
    case 4:
    case 8: return scan::kEnd;
    case 5: return scan::kPageUp;
    case 6: return scan::kPageDown;
    default: break;
  }
  if (number >= 11 && number <= 15) return static_cast<uint8_t>(scan::kF1 + number - 11);
  if (number >= 17 && number <= 21) return static_cast<uint8_t>(scan::kF1 + 5 + number - 17);
  return std::nullopt;
}

}  // namespace

std::optional<KeyStroke> TerminalDecoder::next(bool flush) {
  while (!pending_.empty()) {
    const unsigned char b = static_cast<unsigned char>(pending_[0]);
    if (b != 0x1B) {
      size_t used = 1;
      if (b >= 0x80) {  // a UTF-8 character: skipped whole
        while (used < pending_.size() && (static_cast<unsigned char>(pending_[used]) & 0xC0) == 0x80)
          ++used;
      }
      pending_.erase(0, used);
      if (b >= 0x80) continue;
      if (std::optional<KeyStroke> k = plain_byte(b)) return k;
      continue;
    }
    if (pending_.size() == 1) {
      if (!flush) return std::nullopt;
      pending_.clear();
      return key_with(scan::kEsc);
    }
    const char kind = pending_[1];
    if (kind == '[' || kind == 'O') {
      // CSI: parameters, then a final byte from 0x40; SS3: one final byte.  The Linux console
      // sends F1-F5 as ESC [ [ A to ESC [ [ E.
      size_t i = 2;
      bool linux_f = kind == '[' && pending_.size() > 2 && pending_[2] == '[';
      if (linux_f) ++i;
      std::string params;
      while (kind == '[' && !linux_f && i < pending_.size() && pending_[i] >= 0x20 && pending_[i] < 0x40)
        params += pending_[i++];
      if (i >= pending_.size()) {
        if (!flush) return std::nullopt;
        pending_.erase(0, 1);
        return key_with(scan::kEsc);
      }
      const char final = pending_[i];
      pending_.erase(0, i + 1);
      std::optional<uint8_t> key;
      uint8_t flags = 0;
      if (linux_f) {
        if (final >= 'A' && final <= 'E') key = static_cast<uint8_t>(scan::kF1 + final - 'A');
      } else if (kind == '[' && final == 'Z') {
        key = scan::kTab;
        flags = kLeftShiftFlag;
      } else {
        int number = std::atoi(params.c_str());
        size_t semi = params.find(';');
        if (semi != std::string::npos) flags = flags_of(std::atoi(params.c_str() + semi + 1));
        key = sequence_key(final, number);
      }
      if (key) return key_with(*key, flags);
      continue;  // a sequence for a key the PC keyboard does not have
    }
    // ESC and a key: that key with Alt.
    const unsigned char second = static_cast<unsigned char>(kind);
    pending_.erase(0, 2);
    if (second == 0x7F) return key_with(scan::kBackspace, kAltFlag);
    if (std::optional<KeyStroke> k = alt_char(static_cast<char>(second))) return k;
    pending_.insert(0, 1, static_cast<char>(second));
    return key_with(scan::kEsc);
  }
  return std::nullopt;
}

// --- drawing

std::string render_frame(const Screen& screen) {
  static const int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // PC colour order to ANSI order
  std::string out = "\x1b[?25l";
  int current = -1;
  for (int r = 0; r < Screen::rows; ++r) {
    out += "\x1b[" + std::to_string(r + 1) + ";1H";
    for (int c = 0; c < Screen::cols; ++c) {
      const Cell& cell = screen.at(r, c);
      if (cell.attr != current) {
        current = cell.attr;
        int fg = current & 7, bright = current & 8, bg = (current >> 4) & 7;
        out += "\x1b[0;";
        if (current & 0x80) out += "5;";
        out += std::to_string((bright ? 90 : 30) + ansi[fg]) + ";" + std::to_string(40 + ansi[bg]) + "m";
      }
      out += cp437_utf8(cell.ch);
    }
  }
  out += "\x1b[0m\x1b[" + std::to_string(screen.cursor_row() + 1) + ";" +
         std::to_string(screen.cursor_col() + 1) + "H\x1b[?25h";
  return out;
}

// --- the terminal and its restoration

namespace {

// What the signal handlers and the exit handler need to put the terminal back.
volatile sig_atomic_t g_raw = 0;
int g_in_fd = 0;
int g_out_fd = 1;
termios g_saved{};
constexpr char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

void write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void on_signal(int sig) {
  restore_terminal();
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

void restore_terminal() {
  if (!g_raw) return;
  g_raw = 0;
  write_all(g_out_fd, kLeave, sizeof kLeave - 1);
  tcsetattr(g_in_fd, TCSAFLUSH, &g_saved);
}

TerminalFrontend::TerminalFrontend(int in_fd, int out_fd) : in_(in_fd), out_(out_fd) {
  termios raw{};
  if (tcgetattr(in_, &g_saved) != 0) return;
  g_in_fd = in_;
  g_out_fd = out_;
  static bool handlers_installed = false;
  if (!handlers_installed) {
    handlers_installed = true;
    for (int sig : kSignals) signal(sig, on_signal);
    std::atexit(restore_terminal);
  }
  raw = g_saved;
  cfmakeraw(&raw);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(in_, TCSAFLUSH, &raw);
  g_raw = 1;
  const char enter[] = "\x1b[?1049h\x1b[2J";
  write_all(out_, enter, sizeof enter - 1);
}

TerminalFrontend::~TerminalFrontend() { restore_terminal(); }

namespace {

// The terminal's columns and rows; zeros when it does not say.
void terminal_size(int fd, int* cols, int* rows) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0) ws = winsize{};
  *cols = ws.ws_col;
  *rows = ws.ws_row;
}

bool too_small(int cols, int rows) {
  return cols > 0 && rows > 0 && (cols < Screen::cols || rows < Screen::rows);
}

}  // namespace

void TerminalFrontend::wait_for_room(int cols, int rows) {
  int shown_cols = -1, shown_rows = -1;
  while (too_small(cols, rows)) {
    if (cols != shown_cols || rows != shown_rows) {
      shown_cols = cols;
      shown_rows = rows;
      std::string notice = "\x1b[0m\x1b[2J\x1b[H"
                           "This terminal has " + std::to_string(cols) + " columns and " +
                           std::to_string(rows) + " rows;\r\nthe installer needs " +
                           std::to_string(Screen::cols) + " by " + std::to_string(Screen::rows) +
                           ".\r\nEnlarge the terminal to go on,\r\nor press Esc to end.";
      write_all(out_, notice.data(), notice.size());
    }
    pollfd fd{in_, POLLIN, 0};
    int ready = poll(&fd, 1, 100);  // a change of size is seen within a tenth of a second
    if (ready > 0) {
      char bytes[64];
      ssize_t n = read(in_, bytes, sizeof bytes);
      if (n == 0 || (n < 0 && errno != EINTR)) throw ProgramEnd{kInputEndedStatus};
      std::string_view got(bytes, n > 0 ? static_cast<size_t>(n) : 0);
      if (got == "\x1b" || got.find('\x03') != std::string_view::npos)
        throw TerminalTooSmall("the terminal is smaller than " + std::to_string(Screen::cols) + " columns by " +
                               std::to_string(Screen::rows) + " rows; the installation was stopped");
      // Anything else typed now would answer a screen nobody saw: dropped.
    }
    terminal_size(out_, &cols, &rows);
  }
}

void TerminalFrontend::draw(const Pc& pc) {
  int cols = 0, rows = 0;
  terminal_size(out_, &cols, &rows);
  if (too_small(cols, rows)) {
    wait_for_room(cols, rows);
    terminal_size(out_, &cols, &rows);
    drawn_version_ = ~uint64_t{0};
  }
  if (cols != drawn_cols_ || rows != drawn_rows_) {
    // A terminal that changed size may have moved or cut what it showed: all of it again.
    drawn_cols_ = cols;
    drawn_rows_ = rows;
    drawn_version_ = ~uint64_t{0};
    write_all(out_, "\x1b[0m\x1b[2J", 8);
  }
  if (pc.screen().version() == drawn_version_) return;
  drawn_version_ = pc.screen().version();
  std::string frame = render_frame(pc.screen());
  write_all(out_, frame.data(), frame.size());
}

void TerminalFrontend::next_key(Pc& pc) {
  for (;;) {
    if (std::optional<KeyStroke> k = decoder_.next(false)) {
      pc.keystroke(*k);
      return;
    }
    draw(pc);
    pollfd fd{in_, POLLIN, 0};
    // An Esc that may start a sequence is the Esc key when nothing follows within 50 ms.
    // Without keys, the terminal's size is looked at every quarter of a second.
    int ready = poll(&fd, 1, decoder_.has_pending() ? 50 : 250);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      if (!decoder_.has_pending()) continue;
      if (std::optional<KeyStroke> k = decoder_.next(true)) {
        pc.keystroke(*k);
        return;
      }
      continue;
    }
    char bytes[64];
    ssize_t n = ready > 0 ? read(in_, bytes, sizeof bytes) : -1;
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw ProgramEnd{kInputEndedStatus};  // the terminal is gone
    decoder_.feed(std::string_view(bytes, static_cast<size_t>(n)));
  }
}

void TerminalFrontend::drop_type_ahead() {
  decoder_ = TerminalDecoder{};
  for (;;) {
    pollfd fd{in_, POLLIN, 0};
    if (poll(&fd, 1, 0) <= 0 || !(fd.revents & POLLIN)) return;
    char bytes[256];
    ssize_t n = read(in_, bytes, sizeof bytes);
    if (n <= 0 && !(n < 0 && errno == EINTR)) return;  // the end of input is for next_key to see
  }
}

void TerminalFrontend::beep() { write_all(out_, "\a", 1); }

void TerminalFrontend::clock_read(const Pc& pc) {
  // A program waiting for ticks shows what it drew meanwhile, and does not spin flat out.
  draw(pc);
  usleep(1000);
}

}  // namespace pc
