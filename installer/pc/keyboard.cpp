#include "keyboard.h"

#include <cctype>
#include <cstring>

namespace pc {

namespace {

// The character keys of a US keyboard from scan code 0x02 to 0x39, unshifted and shifted;
// a blank in `normal` marks a key that types no character.
constexpr uint8_t kFirstCharScan = 0x02;
constexpr char kNormal[] = "1234567890-=  qwertyuiop[]  asdfghjkl;'` \\zxcvbnm,./   ";
constexpr char kShifted[] = "!@#$%^&*()_+  QWERTYUIOP{}  ASDFGHJKL:\"~ |ZXCVBNM<>?   ";
constexpr uint8_t kSpaceScan = 0x39;

struct Modifier {
  uint8_t flag;
  uint8_t scan;
};
constexpr Modifier kModifiers[] = {{kCtrlFlag, scan::kCtrl},
                                   {kAltFlag, scan::kAlt},
                                   {kLeftShiftFlag, scan::kLeftShift},
                                   {kRightShiftFlag, scan::kRightShift}};

char char_of(uint8_t scan, bool shifted) {
  if (scan == kSpaceScan) return ' ';
  if (scan < kFirstCharScan || scan >= kFirstCharScan + sizeof kNormal - 1) return 0;
  char c = (shifted ? kShifted : kNormal)[scan - kFirstCharScan];
  return c == ' ' ? 0 : c;
}

uint16_t word(uint8_t scan, uint8_t ascii) { return static_cast<uint16_t>(scan << 8 | ascii); }

}  // namespace

KeyStroke key_with(uint8_t scan, uint8_t flags) {
  KeyStroke k;
  for (const Modifier& m : kModifiers)
    if (flags & m.flag) k.push_back(m.scan);
  k.push_back(scan);
  k.push_back(scan | scan::kRelease);
  for (int i = 3; i >= 0; --i)
    if (flags & kModifiers[i].flag) k.push_back(kModifiers[i].scan | scan::kRelease);
  return k;
}

std::optional<CharKey> char_key(char ch) {
  if (ch == ' ') return CharKey{kSpaceScan, false};
  if (ch == 0) return std::nullopt;
  if (const char* p = std::strchr(kNormal, ch))
    return CharKey{static_cast<uint8_t>(kFirstCharScan + (p - kNormal)), false};
  if (const char* p = std::strchr(kShifted, ch))
    return CharKey{static_cast<uint8_t>(kFirstCharScan + (p - kShifted)), true};
  return std::nullopt;
}

KeyStroke typed_char(char ch) {
  switch (ch) {
    case '\r': return key_with(scan::kEnter);
    case '\t': return key_with(scan::kTab);
    case '\x1b': return key_with(scan::kEsc);
    case '\b': return key_with(scan::kBackspace);
    default: break;
  }
  std::optional<CharKey> k = char_key(ch);
  if (!k) return {};
  return key_with(k->scan, k->shifted ? kLeftShiftFlag : 0);
}

std::optional<uint16_t> KeyboardBios::translate(uint8_t scan) const {
  const bool alt = shift_flags_ & kAltFlag;
  const bool ctrl = shift_flags_ & kCtrlFlag;
  const bool shift = shift_flags_ & (kLeftShiftFlag | kRightShiftFlag);
  if (scan >= scan::kF1 && scan < scan::kF1 + 10) {
    int n = scan - scan::kF1;
    if (alt) return word(static_cast<uint8_t>(0x68 + n), 0);
    if (ctrl) return word(static_cast<uint8_t>(0x5E + n), 0);
    if (shift) return word(static_cast<uint8_t>(0x54 + n), 0);
    return word(scan, 0);
  }
  if (scan >= scan::kHome && scan <= scan::kDelete) return word(scan, 0);
  switch (scan) {
    case scan::kEsc: return word(scan, 0x1B);
    case scan::kEnter: return word(scan, ctrl ? 0x0A : 0x0D);
    case scan::kBackspace: return word(scan, ctrl ? 0x7F : 0x08);
    case scan::kTab: return shift ? word(scan, 0) : word(scan, 0x09);
    default: break;
  }
  char c = char_of(scan, shift);
  if (c == 0) return std::nullopt;
  if (alt) {
    if (std::isalpha(static_cast<unsigned char>(c))) return word(scan, 0);
    if (scan <= 0x0D) return word(static_cast<uint8_t>(0x76 + scan), 0);  // Alt 1 .. Alt =
    return std::nullopt;
  }
  if (ctrl) {
    if (std::isalpha(static_cast<unsigned char>(c)))
      return word(scan, static_cast<uint8_t>(std::tolower(c) - 'a' + 1));
    switch (c) {
      case '[': return word(scan, 0x1B);
      case '\\': return word(scan, 0x1C);
      case ']': return word(scan, 0x1D);
      default: return std::nullopt;
    }
  }
  return word(scan, static_cast<uint8_t>(c));
}

void KeyboardBios::interrupt(uint8_t code) {
  const bool release = code & scan::kRelease;
  const uint8_t scan = code & 0x7F;
  for (const Modifier& m : kModifiers) {
    if (scan == m.scan) {
      if (release)
        shift_flags_ &= static_cast<uint8_t>(~m.flag);
      else
        shift_flags_ |= m.flag;
      return;
    }
  }
  if (release) return;
  if (scan == scan::kBreak && (shift_flags_ & kCtrlFlag)) {
    // Ctrl-Break: the buffer is emptied, the flag set and an empty key word stored.
    buffer_.clear();
    break_flag = true;
    buffer_.push_back(0);
    return;
  }
  if (std::optional<uint16_t> w = translate(scan)) buffer_.push_back(*w);
}

uint16_t KeyboardBios::take() {
  if (buffer_.empty()) return 0;
  uint16_t w = buffer_.front();
  buffer_.pop_front();
  return w;
}

}  // namespace pc
