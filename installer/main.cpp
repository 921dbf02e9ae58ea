// install: the installer of the DiskPop resident diskette formatter, on the simulated PC.
//
// It runs the installation dialogue from the title screen to the installed DSKPOP.COM.  With
// a terminal on standard input the screen is the terminal; otherwise standard input is a key
// script and the screens go to standard output.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "dialogue.h"
#include "pc/machine.h"
#include "pc/script.h"
#include "pc/terminal.h"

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
  std::string last_words;
  try {
    try {
      install::run_installation(pc);
    } catch (const pc::ProgramEnd& end) {
      status = end.status;
      last_words = end.last_words;
    }
    // The screens the script still asks for after the end.
    if (script && status != pc::kInputEndedStatus) script->finish(pc);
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
  screen.reset();  // the terminal as it was
  if (tty_out >= 0) close(tty_out);
  std::cout << last_words << std::flush;
  return status;
}
