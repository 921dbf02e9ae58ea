#include "dialogue.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "detect.h"
#include "target.h"

namespace install {

namespace {

[[noreturn]] void end_program(int status) { throw pc::ProgramEnd{status}; }

void clear_home(Pc& pc) {
  con_clear(pc);
  con_goto(pc, 0, 0);
}

[[noreturn]] void clear_and_end(Pc& pc, int status) {
  clear_home(pc);
  end_program(status);
}

int upper(int c) { return std::toupper(c & 0xFF); }

// --- the title block: the maker's name in block letters, drawn cell by cell

struct Glyph {
  char letter;
  const char* rows[5];
};

constexpr Glyph kGlyphs[] = {
    {'L', {"#    ", "#    ", "#    ", "#    ", "#####"}},
    {'A', {" ### ", "#   #", "#####", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #"}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'E', {"#####", "#    ", "#### ", "#    ", "#####"}},
    {'R', {"#### ", "#   #", "#### ", "#  # ", "#   #"}},
    {'Q', {" ### ", "#   #", "# # #", "#  # ", " ## #"}},
    {'U', {"#   #", "#   #", "#   #", "#   #", " ### "}},
    {'Y', {"#   #", " # # ", "  #  ", "  #  ", "  #  "}},
};

const Glyph* glyph(char letter) {
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) return &g;
  return nullptr;
}

constexpr std::string_view kMakerName = "LANTERN QUAY";
constexpr int kTitleRow = 2;
constexpr uint8_t kTitleCell = 0xDB;  // a full block

}  // namespace

void draw_title_block(Pc& pc) {
  const int width = static_cast<int>(kMakerName.size()) * 6 - 1;
  const int origin = (80 - width) / 2;
  int cells = 0;
  for (size_t i = 0; i < kMakerName.size(); ++i) {
    const Glyph* g = glyph(kMakerName[i]);
    if (!g) continue;
    const uint8_t attr = i < 7 ? kLightCyan : kYellow;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 5; ++col) {
        if (g->rows[row][col] != '#') continue;
        con_goto(pc, kTitleRow + row, origin + static_cast<int>(i) * 6 + col);
        con_putc(pc, kTitleCell, attr);
        if (++cells % 4 == 0) tick_wait(pc, 1);
      }
  }
  con_goto(pc, 9, 29);
  msg_print(pc, "%aS O F T W A R E   L T D%a", kBright, kNormal);
  con_goto(pc, 11, 14);
  msg_print(pc, "%a17 Harbour Steps, Port Ellery  -  Telephone 555-0142%a", kBright, kNormal);
  con_goto(pc, 24, 0);
  tick_wait(pc, 18);
}

namespace {

// Step 4: the destination drive, "C:" unless the machine has no drive C.
std::string ask_destination(Pc& pc) {
  pc::Dos& dos = pc.dos();
  for (;;) {
    const int before = dos.current_drive();
    std::string fallback = "C:";
    dos.select_drive(2);
    if (dos.current_drive() != 2) fallback = std::string(1, static_cast<char>('A' + before)) + ":";
    clear_home(pc);
    show_screen(pc, 7, kBright, fallback);
    std::string answer;
    if (line_input(pc, answer, 31, true) < 0) clear_and_end(pc, 1);
    if (answer.empty()) return fallback;
    if (answer.size() != 2 || answer[1] != ':' || !std::isalpha(static_cast<unsigned char>(answer[0]))) {
      beep(pc);
      msg_print(pc, "\n%e%aThe correct form is d:, where d is a drive letter. Press any key...%a",
                kYellow, kNormal);
      key_read(pc);
      continue;
    }
    const char letter = static_cast<char>(upper(answer[0]));
    dos.select_drive(letter - 'A');
    if (dos.current_drive() != letter - 'A') {
      beep(pc);
      msg_print(pc, "\n%e%aThat drive does not exist - press any key to try again...%a", kYellow,
                kNormal);
      key_read(pc);
      continue;
    }
    return std::string(1, letter) + ":";
  }
}

// Step 7: the machine class as detected, confirmed or inverted.
uint8_t confirm_machine_class(Pc& pc) {
  uint8_t at = static_cast<uint8_t>(at_class(pc));
  for (;;) {
    clear_home(pc);
    show_screen(pc, 6, kNormal, kNormal);
    msg_print(pc, "\n");
    msg_print(pc, at ? "You have a PC AT, IBM PS/2 or compatible.\n"
                     : "You have a PC XT, IBM PS/2 model 25 or 30 or compatible.\n");
    msg_print(pc, "\n\n%aIs this correct? (Y or N) %a", kBright, kNormal);
    if (ask_yes_no(pc)) return at;
    at = !at;
  }
}

// Step 8: the colours and the fast-access answer.
void choose_display(Pc& pc, Installation& inst) {
  clear_home(pc);
  if (is_monochrome(pc)) {
    inst.colours = {7, 15, 15, 15};
    msg_print(pc, "You have a monochrome display - colors are predefined.\n");
    msg_print(pc, "\nPress any key to continue...");
    key_read(pc);
    inst.fast_video = 1;
    return;
  }
  for (;;) {
    const uint8_t normal = static_cast<uint8_t>(pick_color(pc, "normal text"));
    const uint8_t highlighted = static_cast<uint8_t>(pick_color(pc, "highlighted text"));
    const uint8_t product = static_cast<uint8_t>(pick_color(pc, "product name text"));
    inst.colours = {normal, highlighted, product, 15};
    con_clear(pc);
    struct SampleLine {
      const char* text;
      uint8_t attr;
    };
    const SampleLine sample[] = {{"%a    Product Name      %a", product},
                                 {"%a                      %a", normal},
                                 {"%a  Highlighted Text    %a", highlighted},
                                 {"%a                      %a", normal},
                                 {"%a    Normal Text       %a", normal}};
    for (int i = 0; i < 5; ++i) {
      con_goto(pc, 4 + i, 15);
      msg_print(pc, sample[i].text, sample[i].attr, kNormal);
    }
    con_goto(pc, 15, 10);
    msg_print(pc, "%aIs the color selection satisfactory? (Y or N) %a", kBright, kNormal);
    if (ask_yes_no(pc)) break;
  }
  clear_home(pc);
  show_screen(pc, 17, kBright, kNormal);
  inst.fast_video = static_cast<uint8_t>(ask_yes_no(pc));
}

// Step 12: an optional replacement boot sector, read straight into the image.
void choose_boot_sector(Pc& pc, Installation& inst) {
  clear_home(pc);
  show_screen(pc, 18, kBright, kNormal);
  if (!ask_yes_no(pc)) return;
  for (;;) {
    clear_home(pc);
    show_screen(pc, 19, kBright, kNormal);
    int key;
    for (;;) {
      key = key_read(pc) & 0xFF;
      if (key == kEscKey || std::isalpha(key)) break;
      beep(pc);
    }
    if (key == kEscKey) return;
    const char letter = static_cast<char>(upper(key));
    msg_print(pc, "%c", letter);
    if (read_boot_sector(pc, inst, letter) == 0) break;
    clear_home(pc);
    // Its last line colours two answer keys: the pair of colours serves both.
    show_screen(pc, installer_screens(), 20, {kBright, kNormal, kBright, kNormal});
    if (!ask_yes_no(pc)) break;
  }
  msg_print(pc, "\n%aDone - Replace the diskette if necessary and press any key...%a ", kYellow,
            kNormal);
  key_read(pc);
}

// Step 13: the pop-up key, captured twice until both captures agree.
HotKey choose_hot_key(Pc& pc) {
  for (;;) {
    clear_home(pc);
    show_screen(pc, 5, kBright, kNormal);
    key_flush(pc);
    const HotKey first = capture_hot_key(pc);
    key_flush(pc);
    msg_print(pc, "\n%aGood - now do it again to make sure.%a", kBright, kNormal);
    key_flush(pc);
    const HotKey second = capture_hot_key(pc);
    key_flush(pc);
    if (first == second) {
      wait_any_key(pc);
      return first;
    }
    msg_print(pc, "\n%aThe two tries didn't match, press any key to try again...", kYellow);
    key_read(pc);
  }
}

// Step 14: what the formatter does when a format is complete.
uint8_t choose_completion_signal(Pc& pc) {
  clear_home(pc);
  show_screen(pc, 16, kBright, kNormal);
  for (;;) {
    const int key = key_read(pc) & 0xFF;
    int signal;
    switch (upper(key)) {
      case 'W': signal = 1; break;
      case 'T': signal = 2; break;
      case 'B': signal = 3; break;
      case 'N': signal = 0; break;
      default:
        beep(pc);
        continue;
    }
    msg_print(pc, "%c", key);
    return static_cast<uint8_t>(signal);
  }
}

}  // namespace

void run_installation(Pc& pc) {
  // 1. The image buffer.
  std::optional<pc::DosMemory> memory = pc.dos().allocate(kImageCapacity / 16);
  if (!memory) {
    constexpr const char* kTooLittle = "\nYou need at least 48K of memory to install DiskPop\n";
    msg_print(pc, kTooLittle);
    throw pc::ProgramEnd{1, kTooLittle};
  }
  Installation inst;
  inst.buffer = memory->bytes();

  // 2. Title and the first screen.
  clear_home(pc);
  draw_title_block(pc);
  clear_home(pc);
  show_screen(pc, 1, kBright, kNormal);
  if ((key_read(pc) & 0xFF) == kEscKey) clear_and_end(pc, 0);

  // 3. The source path.
  clear_home(pc);
  show_screen(pc, 2, kBright, kNormal);
  std::string source;
  if (line_input(pc, source, 31, true) < 0) clear_and_end(pc, 1);
  inst.source_path = source.empty() ? "A:" : source;

  // 4. and 5. The destination drive, then DSKPOP.COM from the source path.
  const int first_drive = pc.dos().current_drive();
  inst.destination = ask_destination(pc);
  pc.dos().select_drive(first_drive);
  read_source_image(pc, inst);

  // 6. Source and destination on one drive: the user swaps diskettes.
  if (inst.destination[0] == upper(inst.source_path[0])) {
    clear_home(pc);
    show_screen(pc, 14, inst.source_path, kNormal);
    if ((key_read(pc) & 0xFF) == kEscKey) clear_and_end(pc, 0);
  }

  // 7. to 14. The questions.
  inst.at_class = confirm_machine_class(pc);
  choose_display(pc, inst);
  clear_home(pc);
  show_screen(pc, 15, kBright, kNormal);
  inst.drives = ask_yes_no(pc) ? detect_diskettes(pc) : manual_drive_table();
  review_drive_table(pc, inst.drives);
  inst.compaticard = static_cast<uint8_t>(ask_compaticard(pc, inst.at_class, inst.drives));
  choose_boot_sector(pc, inst);
  inst.hot_key = choose_hot_key(pc);
  inst.completion_signal = choose_completion_signal(pc);

  // 15. to 18. The answers into the image, the image onto the disk, AUTOEXEC.BAT.
  patch_image(inst);
  clear_home(pc);
  write_target_image(pc, inst);
  clear_home(pc);
  update_autoexec(pc, inst);
  clear_home(pc);
  show_screen(pc, 13, kBright, kNormal);
  key_read(pc);
  clear_home(pc);
}

}  // namespace install
