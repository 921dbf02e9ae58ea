#include "console.h"

#include <algorithm>
#include <cctype>

namespace install {

namespace {

constexpr uint8_t kClearToEnd = 0x1F;
constexpr uint8_t kBlock = 0xDB;

void put_text(Pc& pc, std::string_view text, uint8_t attr) {
  for (char c : text) con_putc(pc, static_cast<uint8_t>(c), attr);
}

// The digits of `value` in `base`, padded on the left to `width` with blanks (or zeros), or
// cut to its last `width` digits when longer; a width of 0 writes the number whole.
std::string number_text(uint32_t value, unsigned base, int width, bool zeros) {
  std::string digits;
  do {
    digits.insert(digits.begin(), "0123456789abcdef"[value % base]);
    value /= base;
  } while (value != 0);
  if (width <= 0) return digits;
  size_t w = static_cast<size_t>(width);
  if (digits.size() > w) return digits.substr(digits.size() - w);
  return std::string(w - digits.size(), zeros ? '0' : ' ') + digits;
}

}  // namespace

void con_clear(Pc& pc) {
  pc.screen().scroll_up(0, 0, 0, pc::Screen::rows - 1, pc::Screen::cols - 1, kNormal);
}

void con_goto(Pc& pc, int row, int col) { pc.screen().set_cursor(row, col); }

void con_putc(Pc& pc, uint8_t ch, uint8_t attr) {
  pc::Screen& s = pc.screen();
  const int row = s.cursor_row();
  const int col = s.cursor_col();
  const int last = pc::Screen::cols - 1;
  switch (ch) {
    case '\r':
    case '\n':
    case 7:
    case '\b':
      pc.teletype(ch);
      return;
    case '\t': {
      int stop = std::min((col / 8 + 1) * 8, last);
      s.write_char(' ', attr, stop - col);
      s.set_cursor(row, stop);
      return;
    }
    case kClearToEnd:
      s.write_char(' ', attr, pc::Screen::cols - col);
      return;
    default:
      s.write_char(ch, attr, 1);
      if (col < last) s.set_cursor(row, col + 1);
  }
}

int msg_vprint(Pc& pc, std::string_view format, std::span<const MsgArg> args) {
  uint8_t attr = kNormal;
  size_t next_arg = 0;
  auto arg = [&]() -> MsgArg {
    return next_arg < args.size() ? args[next_arg++] : MsgArg(0);
  };
  size_t i = 0;
  auto at_end = [&] { return i >= format.size() || format[i] == '\0'; };
  while (!at_end()) {
    char c = format[i++];
    if (c == '\n') {
      con_putc(pc, '\r', attr);
      con_putc(pc, '\n', attr);
      continue;
    }
    if (c != '%') {
      con_putc(pc, static_cast<uint8_t>(c), attr);
      continue;
    }
    if (at_end()) break;
    bool zeros = false;
    int width = 0;
    if (format[i] == '0') {
      zeros = true;
      ++i;
    }
    while (!at_end() && std::isdigit(static_cast<unsigned char>(format[i])))
      width = std::min(width * 10 + (format[i++] - '0'), 255);
    if (at_end()) break;
    switch (format[i++]) {
      case 'a':
        attr = static_cast<uint8_t>(arg().word());
        break;
      case 'e':
        con_putc(pc, kClearToEnd, kNormal);
        break;
      case 's':
        put_text(pc, arg().text(), attr);
        break;
      case 'c':
        con_putc(pc, static_cast<uint8_t>(arg().word()), attr);
        break;
      case 'd':
        put_text(pc, number_text(arg().word(), 10, width, zeros), attr);
        break;
      case 'x':
        put_text(pc, number_text(arg().word(), 16, width, zeros), attr);
        break;
      case 'D': {
        uint32_t low = arg().word();
        uint32_t high = arg().word();
        if (high == 0) {
          put_text(pc, number_text(low, 10, width, zeros), attr);
        } else {
          uint32_t value = high << 16 | low;
          put_text(pc, number_text(value / 10000, 10, width > 4 ? width - 4 : 0, zeros), attr);
          put_text(pc, number_text(value % 10000, 10, 4, true), attr);
        }
        break;
      }
      case 'n':
        arg();
        break;
      case '%':
        con_putc(pc, '%', attr);
        break;
      default:
        break;
    }
  }
  return 0;
}

int key_ready(Pc& pc) { return pc.key_available() ? -1 : 0; }

int key_read(Pc& pc) {
  uint16_t word = pc.read_key();
  if (pc.keyboard().break_flag) {
    pc.keyboard().break_flag = false;
    return kBreakKey;
  }
  uint8_t ascii = word & 0xFF;
  return ascii != 0 ? ascii : (word >> 8) + 0x80;
}

void key_flush(Pc& pc) { pc.flush_keys(); }

int line_input(Pc& pc, std::string& text, int max_length, bool block_cursor) {
  text.clear();
  int room = max_length;
  auto erase_one = [&] {
    if (text.empty()) return;
    if (block_cursor) {
      con_putc(pc, ' ', kNormal);
      con_putc(pc, '\b', kNormal);
    }
    con_putc(pc, '\b', kNormal);
    con_putc(pc, ' ', kNormal);
    con_putc(pc, '\b', kNormal);
    text.pop_back();
    ++room;
  };
  bool draw_block = true;
  for (;;) {
    if (block_cursor && draw_block) {
      con_putc(pc, kBlock, kBlockCursor);
      con_putc(pc, '\b', kNormal);
    }
    draw_block = true;
    int key = key_read(pc) & 0xFF;
    if (key == kEnterKey) {
      if (block_cursor) con_putc(pc, ' ', kNormal);
      return static_cast<int>(text.size());
    }
    if (key == kEscKey) {
      while (!text.empty()) erase_one();
    } else if (key == kBackspaceKey || key == kLeftKey) {
      erase_one();
    } else if (key == (kBreakKey & 0xFF)) {
      text.clear();
      return -1;
    } else if (key < 32) {
      // other control keys are ignored
    } else if (room <= 0) {
      con_putc(pc, 7, kNormal);
      draw_block = false;
    } else {
      con_putc(pc, static_cast<uint8_t>(key), kNormal);
      text += static_cast<char>(key);
      --room;
    }
  }
}

int ask_yes_no(Pc& pc) {
  key_flush(pc);
  for (;;) {
    switch (key_read(pc) & 0xFF) {
      case 'Y':
      case 'y':
        return 1;
      case 'N':
      case 'n':
        return 0;
      default:
        beep(pc);
        key_flush(pc);
    }
  }
}

int wait_any_key(Pc& pc) {
  msg_print(pc, "\n\n%aPress any key to continue...%a", kYellow, kNormal);
  key_flush(pc);
  return key_read(pc);
}

void show_screen(Pc& pc, int number, MsgArg first, MsgArg second) {
  show_screen(pc, installer_screens(), number, first, second);
}

void show_screen(Pc& pc, const ScreenTable& table, int number, MsgArg first, MsgArg second) {
  show_screen(pc, table, number, {first, second});
}

void show_screen(Pc& pc, const ScreenTable& table, int number, std::initializer_list<MsgArg> args) {
  key_flush(pc);
  if (number < 0 || number >= static_cast<int>(table.size())) return;
  for (std::string_view line : table[static_cast<size_t>(number)]) {
    msg_vprint(pc, line, std::span<const MsgArg>(args.begin(), args.size()));
    msg_print(pc, "\n");
  }
}

int parse_color_number(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i == text.size()) return -1;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    value = std::min(value * 10 + (text[i] - '0'), 100000);  // large enough to be refused
  }
  return value;
}

int pick_color(Pc& pc, std::string_view name) {
  con_clear(pc);
  con_goto(pc, 0, 25);
  msg_print(pc, "%aColor Selection Menu%a", kLightCyan, kNormal);
  con_goto(pc, 5, 0);
  show_screen(pc, 4, kNormal, kNormal);
  for (int j = 0; j < 16; ++j) {
    for (int i = 0; i < 8; ++i) {
      con_goto(pc, 10 + i, 5 * j);
      msg_print(pc, "%a %3d ", j + 16 * i, j + 16 * i);
    }
  }
  for (;;) {
    con_goto(pc, 20, 0);
    msg_print(pc, "%aPlease enter the number of the color for %s - %a%e", kLightGreen, name,
              kNormal);
    std::string answer;
    if (line_input(pc, answer, 10, true) < 0) continue;
    int value = parse_color_number(answer);
    if (value >= 0 && value <= 127) return value;
    beep(pc);
  }
}

namespace {

// What the capture shares with its keyboard interrupt handler.
struct Capture {
  bool done = false;
  HotKey key;
  pc::KeyboardHandler saved;
};

void capture_interrupt(Pc& pc, Capture& c) {
  if (c.done) {
    c.saved();
    return;
  }
  uint8_t code = pc.keyboard_data();
  if (code & pc::scan::kRelease) {
    if (c.key.scan != 0) {
      c.done = true;
      c.saved();
      return;
    }
  } else {
    switch (code) {
      case pc::scan::kRightShift: c.key.shift_mask |= pc::kRightShiftFlag; break;
      case pc::scan::kLeftShift: c.key.shift_mask |= pc::kLeftShiftFlag; break;
      case pc::scan::kCtrl: c.key.shift_mask |= pc::kCtrlFlag; break;
      case pc::scan::kAlt: c.key.shift_mask |= pc::kAltFlag; break;
      default: c.key.scan = code;
    }
  }
  // The key never reaches the BIOS.
  pc.keyboard_acknowledge();
  pc.end_of_interrupt();
}

// Puts the saved keyboard vector back however the capture ends.
class VectorRestore {
 public:
  VectorRestore(Pc& pc, Capture& c) : pc_(pc), c_(c) {}
  ~VectorRestore() { pc_.set_keyboard_vector(std::move(c_.saved)); }
  VectorRestore(const VectorRestore&) = delete;
  VectorRestore& operator=(const VectorRestore&) = delete;

 private:
  Pc& pc_;
  Capture& c_;
};

}  // namespace

HotKey capture_hot_key(Pc& pc) {
  Capture c;
  c.saved = pc.set_keyboard_vector([&pc, &c] { capture_interrupt(pc, c); });
  VectorRestore restore(pc, c);
  // The handler runs while the PC delivers keystrokes, so the flag is looked at afresh after
  // every one.
  while (!c.done) pc.wait_for_keystroke();
  return c.key;
}

void tick_wait(Pc& pc, uint16_t ticks) {
  const uint16_t start = static_cast<uint16_t>(pc.ticks());
  while (static_cast<uint16_t>(pc.ticks() - start) < ticks) {
  }
}

void beep(Pc& pc) { pc.beep(); }

}  // namespace install
