// The console and keyboard layer on the simulated PC: character output, the message printer,
// the key readers, the line editor, the questions, the screens, the colour menu and the
// capture of the pop-up key combination.
#include <gtest/gtest.h>

#include <vector>

#include "console.h"
#include "sim.h"

using namespace install;
using test_pc::Sim;

namespace {

// Prints at row 0, column 0 of a fresh screen and returns the row's text.
std::string printed(const std::string& format, const std::vector<MsgArg>& args) {
  Sim s;
  msg_vprint(s.pc, format, args);
  return s.row(0);
}

}  // namespace

TEST(MsgPrint, EscapesAndWidths) {
  struct Case {
    std::string format;
    std::vector<MsgArg> args;
    std::string expected;
  } cases[] = {
      {"%3d|", {5}, "  5|"},
      {"%03d|", {5}, "005|"},
      {"%3d|", {1234}, "234|"},
      {"%d|%d", {0, 65535}, "0|65535"},
      {"%d", {-1}, "65535"},  // arguments are 16-bit words, printed without sign
      {"%x|%04x", {0xBEEF, 0xAB}, "beef|00ab"},
      {"%2x", {0x1234}, "34"},
      {"%D", {42, 0}, "42"},
      {"%5D", {42, 0}, "   42"},
      {"%D", {0x86A0, 1}, "100000"},       // 0x186A0
      {"%8D", {0x86A0, 1}, "  100000"},    // width 4 for the ten-thousands, then four digits
      {"%D", {0x0001, 0x0001}, "65537"},   // "6" and "5537"
      {"%06D", {0x0001, 0x0001}, "065537"},
      {"%c%c", {'O', 'K'}, "OK"},
      {"[%s]", {"text"}, "[text]"},
      {"[%9s]", {"text"}, "[text]"},  // a width is ignored for texts
      {"%n%d", {1, 2}, "2"},
      {"100%%", {}, "100%"},
      {"a%qb", {}, "ab"},      // an unknown letter prints nothing
      {"ab%", {}, "ab"},       // % at the end
      {"ab%03", {}, "ab"},     // the text ends inside an escape
      {std::string("ab%\0cd", 6), {}, "ab"},
      {std::string("ab\0cd", 5), {}, "ab"},
      {"%d/%s/%c.", {}, "0// ."},  // missing arguments: 0, an empty text, a NUL (blank) cell
      {"[%s]", {7}, "[]"},      // a number where a text belongs prints nothing
      {"%a%d", {"x", 3}, "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(printed(c.format, c.args), c.expected) << "format: " << c.format;
}

TEST(MsgPrint, AttributesAndLines) {
  Sim s;
  msg_print(s.pc, "%aAB%aCD", kBright, kNormal);
  EXPECT_EQ(s.row(0), "ABCD");
  EXPECT_EQ(s.attr(0, 0), kBright);
  EXPECT_EQ(s.attr(0, 1), kBright);
  EXPECT_EQ(s.attr(0, 2), kNormal);

  // A single %a argument keeps its attribute to the end; the next call starts at 7 again.
  msg_print(s.pc, "\n%aNo match", kYellow);
  EXPECT_EQ(s.row(1), "No match");
  EXPECT_EQ(s.attr(1, 7), kYellow);
  msg_print(s.pc, "!");
  EXPECT_EQ(s.attr(1, 8), kNormal);

  // A newline is carriage return and line feed.
  msg_print(s.pc, "\nx\ny");
  EXPECT_EQ(s.row(2), "x");
  EXPECT_EQ(s.row(3), "y");
  EXPECT_EQ(s.pc.screen().cursor_row(), 3);
  EXPECT_EQ(s.pc.screen().cursor_col(), 1);

  // %e clears to the end of the line in attribute 7, and the cursor stays.
  con_goto(s.pc, 0, 0);
  msg_print(s.pc, "%a%e", 0x4F);
  EXPECT_EQ(s.row(0), "");
  EXPECT_EQ(s.attr(0, 0), kNormal);
  EXPECT_EQ(s.attr(0, 79), kNormal);
  EXPECT_EQ(s.pc.screen().cursor_col(), 0);
}

TEST(ConPutc, ControlCharactersAndTheRightEdge) {
  Sim s;
  con_goto(s.pc, 2, 3);
  con_putc(s.pc, '\t', 0x70);  // blanks in the attribute up to column 8
  EXPECT_EQ(s.pc.screen().cursor_col(), 8);
  EXPECT_EQ(s.attr(2, 3), 0x70);
  EXPECT_EQ(s.attr(2, 7), 0x70);
  EXPECT_EQ(s.attr(2, 8), kNormal);
  con_putc(s.pc, '\t', 0x70);  // from a tab stop to the next one
  EXPECT_EQ(s.pc.screen().cursor_col(), 16);
  con_goto(s.pc, 2, 76);
  con_putc(s.pc, '\t', 0x70);  // at most column 79
  EXPECT_EQ(s.pc.screen().cursor_col(), 79);
  EXPECT_EQ(s.attr(2, 78), 0x70);
  EXPECT_EQ(s.attr(2, 79), kNormal);

  // No wrap: the last column is written over and over.
  con_goto(s.pc, 3, 78);
  for (char c : std::string("abc")) con_putc(s.pc, static_cast<uint8_t>(c), kNormal);
  EXPECT_EQ(s.row(3), std::string(78, ' ') + "ac");
  EXPECT_EQ(s.pc.screen().cursor_row(), 3);
  EXPECT_EQ(s.pc.screen().cursor_col(), 79);

  // 0x1F: blanks in the attribute to the end of the line; the cursor stays.
  con_goto(s.pc, 3, 70);
  con_putc(s.pc, 0x1F, 0x1E);
  EXPECT_EQ(s.row(3), "");  // "ac" at the end of the line is gone
  EXPECT_EQ(s.attr(3, 70), 0x1E);
  EXPECT_EQ(s.attr(3, 79), 0x1E);
  EXPECT_EQ(s.attr(3, 69), kNormal);
  EXPECT_EQ(s.pc.screen().cursor_col(), 70);

  // Backspace stops at column 0; BEL sounds and writes nothing; CR LF at the bottom scrolls.
  con_goto(s.pc, 0, 0);
  con_putc(s.pc, 'T', kNormal);
  con_putc(s.pc, '\b', kNormal);
  con_putc(s.pc, '\b', kNormal);
  EXPECT_EQ(s.pc.screen().cursor_col(), 0);
  con_putc(s.pc, 7, kNormal);
  EXPECT_EQ(s.pc.beeps(), 1);
  EXPECT_EQ(s.row(0), "T");
  con_goto(s.pc, 24, 5);
  con_putc(s.pc, '\n', kNormal);
  EXPECT_EQ(s.row(0), "");
  EXPECT_EQ(s.pc.screen().cursor_row(), 24);
  EXPECT_EQ(s.pc.screen().cursor_col(), 5);
}

TEST(KeyRead, CodesOfKeys) {
  struct Case {
    std::string keys;
    int code;
  } cases[] = {
      {"a", 'a'},     {"A", 'A'},          {"<Enter>", 13},       {"<Esc>", 27},
      {"<Bksp>", 8},  {"<Left>", 0xCB},    {"<Right>", 0xCD},     {"<F1>", 0xBB},
      {"<F10>", 0xC4}, {"<Break>", -1},
      {"<down:38><down:2D><up:2D><up:38>", 0x2D + 0x80},  // Alt-X has no ASCII code
      {"<down:1D><down:2E><up:2E><up:1D>", 3},            // Ctrl-C is only a control code
  };
  for (const Case& c : cases) {
    Sim s;
    s.type(c.keys);
    EXPECT_EQ(key_read(s.pc), c.code) << c.keys;
  }
}

TEST(KeyRead, ReadyAndFlush) {
  Sim s;
  EXPECT_EQ(key_ready(s.pc), 0);
  s.pc.keystroke(pc::typed_char('a'));
  s.pc.keystroke(pc::typed_char('b'));
  EXPECT_EQ(key_ready(s.pc), -1);
  key_flush(s.pc);
  EXPECT_EQ(key_ready(s.pc), 0);
  // Flushing never waits for keys: the queued script item is still there for the next read.
  s.type("z");
  key_flush(s.pc);
  EXPECT_EQ(key_read(s.pc), 'z');
}

TEST(LineInput, Editing) {
  struct Case {
    std::string keys;
    int max_length;
    int result;
    std::string text;
    int beeps;
  } cases[] = {
      {"abc<Enter>", 10, 3, "abc", 0},
      {"abcde<Enter>", 3, 3, "abc", 2},              // beyond the maximum: a beep, nothing stored
      {"ab<Esc>cd<Enter>", 10, 2, "cd", 0},           // Esc clears the line and goes on
      {"abc<Bksp><Left>x<Enter>", 10, 2, "ax", 0},    // Backspace and Left erase
      {"<Bksp><Esc><Enter>", 10, 0, "", 0},           // nothing to erase
      {"ab<Break>", 10, -1, "", 0},                   // Ctrl-Break: -1 and an empty text
      {"a<Tab><down:1D><down:1F><up:1F><up:1D>b<Enter>", 10, 2, "ab", 0},  // control codes ignored
      {"<Right>1<Enter>", 10, 2, "\xCD" "1", 0},      // extended keys are stored like characters
      {"abc<Bksp>de<Enter>", 3, 3, "abd", 1},         // erasing makes room again
  };
  for (const Case& c : cases) {
    Sim s;
    s.type(c.keys);
    std::string text = "old";
    EXPECT_EQ(line_input(s.pc, text, c.max_length, true), c.result) << c.keys;
    EXPECT_EQ(text, c.text) << c.keys;
    EXPECT_EQ(s.pc.beeps(), c.beeps) << c.keys;
    EXPECT_EQ(s.keys.left(), 0u) << c.keys;
  }
}

TEST(LineInput, BlockCursorOnScreen) {
  Sim s;
  con_goto(s.pc, 4, 10);
  s.type("ab");
  std::string text;
  EXPECT_THROW(line_input(s.pc, text, 10, true), pc::ProgramEnd);  // waiting for the third key
  EXPECT_EQ(s.row(4), std::string(10, ' ') + "ab\xE2\x96\x88");    // "ab" and the block
  EXPECT_EQ(s.ch(4, 12), 0xDB);
  EXPECT_EQ(s.attr(4, 12), kBlockCursor);
  EXPECT_EQ(s.pc.screen().cursor_col(), 12);

  // Erasing takes the block back with the character; ENTER blanks the block.
  Sim t;
  t.type("ab<Bksp><Enter>");
  EXPECT_EQ(line_input(t.pc, text, 10, true), 1);
  EXPECT_EQ(t.row(0), "a");
  EXPECT_EQ(t.attr(0, 1), kNormal);
  EXPECT_EQ(t.attr(0, 2), kNormal);

  // Without the flag no block is drawn.
  Sim u;
  u.type("ab");
  EXPECT_THROW(line_input(u.pc, text, 10, false), pc::ProgramEnd);
  EXPECT_EQ(u.row(0), "ab");
}

TEST(Questions, YesNoAndAnyKey) {
  Sim s;
  s.type("xq<Enter>y");
  EXPECT_EQ(ask_yes_no(s.pc), 1);
  EXPECT_EQ(s.pc.beeps(), 3);
  s.type("N");
  EXPECT_EQ(ask_yes_no(s.pc), 0);
  EXPECT_EQ(s.row(0), "");  // the answer is not echoed

  s.type("<F2>");
  EXPECT_EQ(wait_any_key(s.pc), 0x3C + 0x80);
  EXPECT_EQ(s.row(2), "Press any key to continue...");
  EXPECT_EQ(s.attr(2, 0), kYellow);
}

TEST(ShowScreen, LinesWithTheTwoArguments) {
  ScreenTable table{};
  table[3] = {"%aTitle%a", "%aDrive %s here"};
  Sim s;
  s.pc.keystroke(pc::typed_char('k'));
  show_screen(s.pc, table, 3, kBright, "C:");
  EXPECT_EQ(key_ready(s.pc), 0);  // the keyboard is emptied first
  EXPECT_EQ(s.row(0), "Title");
  EXPECT_EQ(s.attr(0, 0), kBright);
  EXPECT_EQ(s.row(1), "Drive C: here");
  EXPECT_EQ(s.pc.screen().cursor_row(), 2);
  show_screen(s.pc, table, 21, kBright, kNormal);
  show_screen(s.pc, table, 0, kBright, kNormal);
  EXPECT_EQ(s.pc.screen().cursor_row(), 2);
}

TEST(PickColor, AcceptsOnlyZeroTo127) {
  struct Case {
    std::string keys;
    int color;
    int beeps;
  } cases[] = {
      {"0<Enter>", 0, 0},
      {"127<Enter>", 127, 0},
      {"  42<Enter>", 42, 0},
      {"0000000127<Enter>", 127, 0},
      {"128<Enter>7<Enter>", 7, 1},
      {"-1<Enter>7<Enter>", 7, 1},
      {"<Enter>7<Enter>", 7, 1},
      {"12x<Enter>7<Enter>", 7, 1},
      {"12 <Enter>7<Enter>", 7, 1},
      {"9999999999<Enter>7<Enter>", 7, 1},
      {"<Break>9<Enter>", 9, 0},  // Ctrl-Break asks again
  };
  for (const Case& c : cases) {
    Sim s;
    s.type(c.keys);
    EXPECT_EQ(pick_color(s.pc, "normal text"), c.color) << c.keys;
    EXPECT_EQ(s.pc.beeps(), c.beeps) << c.keys;
  }
}

TEST(PickColor, MenuShowsEachNumberInItsColours) {
  Sim s;
  s.type("5<Enter>");
  pick_color(s.pc, "highlighted text");
  EXPECT_EQ(s.row(0), std::string(25, ' ') + "Color Selection Menu");
  EXPECT_EQ(s.attr(0, 25), kLightCyan);
  EXPECT_EQ(s.row(10).substr(0, 14), "   0    1    2");
  EXPECT_EQ(s.row(17).substr(70), " 126  127");
  EXPECT_EQ(s.attr(11, 70), 0x1E);  // 30 = 14 + 16 at row 11, column 70
  EXPECT_EQ(s.attr(17, 79), 127);
  EXPECT_EQ(s.row(20), "Please enter the number of the color for highlighted text - 5");
  EXPECT_EQ(s.attr(20, 0), kLightGreen);
}

TEST(CaptureHotKey, Combinations) {
  struct Case {
    std::string keys;
    HotKey expected;
  } cases[] = {
      {"<down:38><down:21><up:38>", {0x08, 0x21}},        // Alt, F, Alt released first
      {"f", {0x00, 0x21}},                                // F alone
      {"<down:2A><up:2A><down:21><up:21>", {0x02, 0x21}},  // a shift bit stays once set
      {"<down:38><down:36><down:1E><down:21><up:21>", {0x09, 0x21}},  // the last key counts
      {"F", {0x02, 0x21}},                                // a typed capital: left shift and F
      {"<Break>", {0x04, 0x46}},
  };
  for (const Case& c : cases) {
    Sim s;
    s.type(c.keys);
    EXPECT_EQ(capture_hot_key(s.pc), c.expected) << c.keys;
    EXPECT_EQ(key_ready(s.pc), 0) << c.keys;  // the combination never reached the BIOS
    EXPECT_EQ(s.keys.left(), 0u) << c.keys;
    // The BIOS's handler is back: keys type again, and it saw the releases.
    s.type("x");
    EXPECT_EQ(key_read(s.pc), 'x') << c.keys;
    EXPECT_EQ(s.pc.keyboard().shift_flags(), 0) << c.keys;
  }
}

TEST(CaptureHotKey, ShiftKeysAloneNeverComplete) {
  Sim s;
  s.type("<down:2A><down:36><down:1D><down:38><up:38><up:1D><up:36><up:2A>");
  EXPECT_THROW(capture_hot_key(s.pc), pc::ProgramEnd);
  // Ended from inside the wait, the capture still put the BIOS's handler back.
  s.type("y");
  EXPECT_EQ(key_read(s.pc), 'y');
}

TEST(TickWait, WaitsForTheTicks) {
  Sim s;
  uint32_t before = s.pc.ticks();
  tick_wait(s.pc, 18);
  EXPECT_GE(s.pc.ticks() - before, 18u);
}
