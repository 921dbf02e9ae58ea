// The installer's numbered screens, shown by show_screen.  Each is a list of lines for
// msg_print with the two arguments that show_screen passes.  Number 0 is empty and 8 is not
// used; the dialogue's texts go into the other entries.
#include "console.h"

namespace install {

const ScreenTable& installer_screens() {
  static const ScreenTable screens{};
  return screens;
}

}  // namespace install
