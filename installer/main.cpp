// install: the installer of the DiskPop resident diskette formatter, on the simulated PC.
//
// For now it runs the parts that exist: the machine class, the display, the diskette drives
// found and reviewed, the CompatiCard question, a colour and a hot-key capture; then it
// prints what was found and chosen.  With a terminal on standard input the screen is the
// terminal; otherwise standard input is a key script and the screens go to standard output.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "console.h"
#include "detect.h"
#include "pc/machine.h"
#include "pc/script.h"
#include "pc/terminal.h"

namespace {

struct Answers {
  int at_class = 0;
  bool monochrome = false;
  install::DriveTable drives;
  int compaticard = 0;
  int color = 7;
  install::HotKey hot_key;
};

Answers run(pc::Pc& pc) {
  using namespace install;
  Answers a;
  a.at_class = at_class(pc);
  a.monochrome = is_monochrome(pc);
  a.drives = detect_diskettes(pc);
  review_drive_table(pc, a.drives);
  a.compaticard = ask_compaticard(pc, a.at_class, a.drives);
  if (!a.monochrome) a.color = pick_color(pc, "normal text");
  con_clear(pc);
  con_goto(pc, 0, 0);
  msg_print(pc, "%aPlease enter your key combination now:%a", kBright, kNormal);
  key_flush(pc);
  a.hot_key = capture_hot_key(pc);
  key_flush(pc);
  return a;
}

void print_answers(const Answers& a) {
  std::printf("machine: %s, %s display\n", a.at_class ? "AT class" : "XT class",
              a.monochrome ? "monochrome" : "colour");
  std::printf("drive table:");
  for (uint8_t b : install::drive_table_bytes(a.drives)) std::printf(" %02X", b);
  std::printf("\nCompatiCard flag: %d\nnormal text colour: %d\nhot key: shift mask %02X, scan code %02X\n",
              a.compaticard, a.color, a.hot_key.shift_mask, a.hot_key.scan);
}

}  // namespace

int main() {
  pc::Machine machine;
  try {
    machine = pc::load_machine("");  // machine.ini in the current folder
  } catch (const std::exception& e) {  // a MachineError, or a folder that cannot be named
    std::fprintf(stderr, "install: %s\n", e.what());
    return 2;
  }
  pc::Pc pc(machine);
  std::unique_ptr<pc::TerminalFrontend> screen;
  std::unique_ptr<pc::ScriptFrontend> script;
  int tty_out = -1;  // the terminal, when standard output goes elsewhere
  if (isatty(STDIN_FILENO)) {
    int out = STDOUT_FILENO;
    if (!isatty(out)) out = tty_out = open("/dev/tty", O_WRONLY | O_CLOEXEC);
    if (out < 0) {
      std::fprintf(stderr, "install: no terminal to draw on\n");
      return 2;
    }
    screen = std::make_unique<pc::TerminalFrontend>(STDIN_FILENO, out);
    pc.set_frontend(screen.get());
    pc.set_clock(pc::Clock::real_time);
  } else {
    script = std::make_unique<pc::ScriptFrontend>(std::cin, std::cout);
    pc.set_frontend(script.get());
  }

  int status = 0;
  Answers answers;
  try {
    answers = run(pc);
    if (script) script->finish(pc);
  } catch (const pc::ProgramEnd& end) {
    status = end.status;
  } catch (const pc::ScriptError& e) {
    std::cout << std::flush;
    std::fprintf(stderr, "install: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    screen.reset();
    std::cout << std::flush;
    std::fprintf(stderr, "install: %s\n", e.what());
    return 1;
  }
  screen.reset();  // the terminal as it was before the answers are printed
  if (tty_out >= 0) close(tty_out);
  if (status == 0) print_answers(answers);
  std::cout << std::flush;
  return status;
}
