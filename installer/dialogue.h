// The installation dialogue: every screen and question from the title to "DiskPop IS NOW
// INSTALLED", in order, with the answers written into DSKPOP.COM and AUTOEXEC.BAT.
#pragma once

#include "pc/pc.h"

namespace install {

// Runs the whole installation on the simulated PC.  Returns normally when it is complete;
// every other ending throws pc::ProgramEnd with the exit status.
void run_installation(pc::Pc& pc);

// The maker's name and address block of the title screen.
void draw_title_block(pc::Pc& pc);

}  // namespace install
