// The installer's numbered screens, shown by show_screen.  Each is a list of lines for
// msg_print with the two arguments that show_screen passes.  Number 0 is empty and 8 is not
// used.
#include "console.h"

namespace install {

const ScreenTable& installer_screens() {
  static const ScreenTable screens{{
      {},  // 0
      // 1
      {
          "               %aDISKPOP INSTALLATION PROGRAM Ver. 1.04%a",
          "",
          "         Copyright (C) 1989 Lantern Quay Software.  All rights reserved.",
          "",
          "",
          "This program installs DiskPop, the concurrent diskette formatter, on your",
          "computer.  Installation is a one-time task: repeat it only when you change",
          "your equipment.  You may install from and to any combination of diskettes",
          "and hard disks; most often DiskPop is installed from a diskette to a hard disk.",
          "",
          "You will be asked for a copy of DSKPOP.COM.  If you do not have one at hand,",
          "press ESCape now.  The program lets you select your diskette types, the",
          "display colours, the hot key and the processor type; it then copies the",
          "installed program to a destination drive and can add a line that starts",
          "DiskPop to your AUTOEXEC.BAT file.",
          "",
          "",
          "%aIf you do not wish to install DiskPop at this time, press ESCape.",
          "%aPress any other key to continue...%a ",
      },
      // 2
      {
          "DiskPop is normally installed from drive A:, but you may give another drive",
          "and a path instead.  The disk that holds DSKPOP.COM must be in its drive",
          "when you answer the question below.",
          "",
          "%aPlease enter the source drive and path name or just press ENTER if%a",
          "%aDrive A: is to be used:%a ",
      },
      // 3
      {
          "",
          "DiskPop is already installed on the destination disk: your AUTOEXEC.BAT file",
          "already starts it, and it need not be installed again.  If you only want to",
          "change the colours, the drives, the hot key or any other part of the config-",
          "uration, %apress ESCape to exit to DOS.  Press any other key to continue%a",
          "%awith installation.%a ",
      },
      // 4
      {
          "Each number in the table below is shown in the colours it stands for: the",
          "foreground colour on its background colour.  Look for the combination you",
          "like best and choose it by typing its number.",
      },
      // 5
      {
          "Now choose the key combination that pops DiskPop up over your programs.  It",
          "is made of none, any or all of the four shift keys Alt, Ctrl, left shift and",
          "right shift, held down together with one other key: for example Alt, right",
          "shift and F.  Press the shift keys first and the other key last; the",
          "combination is complete as soon as you release the other key.",
          "",
          "%aPlease enter your key combination now:%a",
      },
      // 6
      {
          "DiskPop programs the diskette controller differently on machines of the AT",
          "class and of the XT class.  An XT-class machine fitted with a multiple-density",
          "diskette controller may be treated as an AT-class machine.  A Toshiba 3100",
          "must be declared an XT-class machine for its drives to work correctly.",
      },
      // 7
      {
          "Now choose the drive on which the installed DiskPop is to reside.  It may be",
          "the drive you are installing from or any other drive of your computer.",
          "",
          "%aEnter the name of the destination drive for this installation, ",
          "%afollwed by a colon, or press ENTER if the destination is drive %s",
      },
      {},  // 8
      // 9
      {
          "",
          "There is a problem with accessing files on %s.  If the problem persists,",
          "please see the chapter on problems in the DiskPop manual.",
          "",
          "Press any key to return to DOS - ",
      },
      // 10
      {
          "",
          "The diskette in drive %s does not contain the file DSKPOP.COM in the root",
          "directory or there has been a read error.  Please correct this condition",
          "and then re-run the installation program.",
          "",
          "Press any key to return to DOS - ",
      },
      // 11
      {
          "DiskPop is copied to the directory in which you keep your command files",
          "(the .COM and .EXE files) on the destination disk, so that DOS finds it",
          "wherever you are.",
          "",
          "%aPress ENTER if your command files are kept in the root directory (\\)%a",
          "%aor type the name of your command subdirectory.%a",
      },
      // 12
      {
          "The command directory you gave does not exist, or the destination disk has",
          "serious problems.  You may specify the command directory again.",
          "",
          "%aPress Y if you want to specify a new command directory or N if you would%a",
          "%arather return to DOS -%a ",
      },
      // 13
      {
          "                   %aDiskPop IS NOW INSTALLED%a",
          "",
          "%aInstallation of DiskPop is complete now.%a",
          "",
          "You may run this program again at any time to change your settings.  If a",
          "DSKPOP command line was added to your AUTOEXEC.BAT file, re-boot your system",
          "before you use DiskPop.  The installation fits this computer as it is",
          "configured today: repeat it whenever you change your system diskette or your",
          "display.",
          "",
          "%aPress any key to return to DOS...%a",
      },
      // 14
      {
          "If the installation destination is a diskette, please remove the DiskPop",
          "diskette from drive %s and insert a formatted system diskette.",
          "",
          "Press any key when ready or ESC to return to DOS...",
      },
      // 15
      {
          "The installation program can find out the configuration of your diskette",
          "drives by itself.  For unusual configurations (drives on a second adapter,",
          "external drives) you may prefer to enter the configuration by hand.",
          "",
          "%aPress Y if you want the installation program to automatically con-%a",
          "%afigure your diskette drives, N if you want to enter the configuration%a",
          "%ainformation manually...%a",
      },
      // 16
      {
          "At the end of each operation DiskPop can tell you that it has finished: it",
          "can pop up a window, sound a tone, or do both.",
          "",
          "%aPress W if you want a window displayed at the conclusion of formatting,%a",
          "%aPress T if you want a tone to be sounded when formatting completes.%a",
          "%aOr press B if you want both a window and a tone...%a",
      },
      // 17
      {
          "DiskPop can write to your display fast, or slowly to avoid \"snow\".  An older",
          "Colour Graphics Adapter cannot handle fast access, so answer No for it; EGA,",
          "VGA and modern CGA adapters can, so answer Yes.  If the DiskPop window shows",
          "\"snow\" on your display, install DiskPop again and answer No.",
          "",
          "%aPress Y if your computer's display adapter can support fast access,%a",
          "%aor N if it can't.%a",
      },
      // 18
      {
          "DiskPop formats each diskette with a copy of a DOS 4.0 compatible boot",
          "sector.  You may replace it with the boot sector of any diskette or hard disk",
          "of your own.",
          "",
          "%aPress Y if you want to replace the default boot sector with one of your%a",
          "%aown, or press N if you want to use DiskPop's default boot sector.%a",
      },
      // 19
      {
          "DiskPop will use a different boot sector.  Please make sure that",
          "the drive containing the boot sector is ready and press the %aletter%a of that",
          "drive to read the disk.",
          "",
          "If you've changed your mind, press %aEsc%a to forget about this...",
      },
      // 20
      {
          "The installation program could not read the disk that you specified for",
          "the replacement boot sector.  If you want to retry the operation, press",
          "%aY%a; otherwise press %aN%a to forget about it...",
      },
  }};
  return screens;
}

}  // namespace install
