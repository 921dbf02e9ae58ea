// The PC text screen of display page 0: 80 x 25 cells of a code page 437 character and an
// attribute byte, and the cursor, with the video BIOS services the installer uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pc {

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 7;
};

class Screen {
 public:
  static constexpr int rows = 25;
  static constexpr int cols = 80;

  // Scroll-up of the window (top, left)-(bottom, right) by `lines`; 0 lines clears the window.
  // New blank lines take `attr`.  The cursor does not move.
  void scroll_up(int lines, int top, int left, int bottom, int right, uint8_t attr);
  // Set cursor position; positions off the screen are clamped onto it.
  void set_cursor(int row, int col);
  // Write character with attribute, `count` times from the cursor on, without moving the
  // cursor; cells past the end of the screen are not written.
  void write_char(uint8_t ch, uint8_t attr, int count = 1);
  // Teletype output of carriage return, line feed and backspace: the cursor moves and the
  // screen scrolls at the bottom.  Other characters are written in the cell's attribute and
  // the cursor advances, wrapping to the next line (the bell is the PC's business, not ours).
  void teletype(uint8_t ch);

  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }
  const Cell& at(int row, int col) const { return cells_[row][col]; }
  // Changes with every write, so that a front end redraws only when something changed.
  uint64_t version() const { return version_; }

  // One row as UTF-8 text with trailing blanks removed (NUL cells read as blanks).
  std::string row_text(int row) const;
  // The whole screen as 25 such lines.
  std::string text() const;

 private:
  void line_feed();

  std::array<std::array<Cell, cols>, rows> cells_{};
  int row_ = 0;
  int col_ = 0;
  uint64_t version_ = 0;
};

// The Unicode text of a code page 437 character, as UTF-8.
const char* cp437_utf8(uint8_t ch);

}  // namespace pc
