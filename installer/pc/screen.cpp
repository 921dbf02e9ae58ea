#include "screen.h"

#include <algorithm>

namespace pc {

void Screen::scroll_up(int lines, int top, int left, int bottom, int right, uint8_t attr) {
  top = std::clamp(top, 0, rows - 1);
  bottom = std::clamp(bottom, top, rows - 1);
  left = std::clamp(left, 0, cols - 1);
  right = std::clamp(right, left, cols - 1);
  int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      int from = r + lines;
      cells_[r][c] = from <= bottom ? cells_[from][c] : Cell{' ', attr};
    }
  }
  ++version_;
}

void Screen::set_cursor(int row, int col) {
  row_ = std::clamp(row, 0, rows - 1);
  col_ = std::clamp(col, 0, cols - 1);
  ++version_;
}

void Screen::write_char(uint8_t ch, uint8_t attr, int count) {
  int cell = row_ * cols + col_;
  for (int k = 0; k < count && cell + k < rows * cols; ++k) {
    int at = cell + k;
    cells_[at / cols][at % cols] = Cell{ch, attr};
  }
  ++version_;
}

void Screen::line_feed() {
  if (row_ < rows - 1) {
    ++row_;
  } else {
    scroll_up(1, 0, 0, rows - 1, cols - 1, 7);
  }
}

void Screen::teletype(uint8_t ch) {
  switch (ch) {
    case '\r':
      col_ = 0;
      break;
    case '\n':
      line_feed();
      break;
    case '\b':
      if (col_ > 0) --col_;
      break;
    default:
      cells_[row_][col_].ch = ch;
      if (++col_ == cols) {
        col_ = 0;
        line_feed();
      }
  }
  ++version_;
}

std::string Screen::row_text(int row) const {
  int end = cols;
  while (end > 0 && (cells_[row][end - 1].ch == ' ' || cells_[row][end - 1].ch == 0)) --end;
  std::string text;
  for (int c = 0; c < end; ++c) text += cp437_utf8(cells_[row][c].ch);
  return text;
}

std::string Screen::text() const {
  std::string text;
  for (int r = 0; r < rows; ++r) text += row_text(r) + "\n";
  return text;
}

const char* cp437_utf8(uint8_t ch) {
  // Cell 0 shows as a blank, as on the display.
  static const char* const glyphs[256] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
    "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
    "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
    "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
    "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00a0",
  };
  return glyphs[ch];
}

}  // namespace pc
