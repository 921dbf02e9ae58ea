// The simulated PC itself: machine.ini, DOS paths and files on the host folders, memory, the
// absolute sector read, the BIOS keyboard translation, the key-script notation and the
// terminal's key decoding and drawing.
#include <gtest/gtest.h>

#include <sstream>

#include "pc/machine.h"
#include "pc/pc.h"
#include "pc/script.h"
#include "pc/terminal.h"
#include "sim.h"
#include "test_files.h"

using testing_support::TempDir;
namespace fs = std::filesystem;

TEST(MachineFile, Settings) {
  TempDir dir;
  dir.write("a.img", std::string(1024, 'x'));
  dir.write("machine.ini",
            "; an XT with two drives and a network drive\n"
            "model = 0xFE   ; XT class\nvideo = 7 # monochrome\nequipment=0x0061\ncmos = 0\n"
            "dos = 3.1\nmemory = 256\n"
            "current = A:\n"
            "[A:]\nunit = 0\nimage = a.img\n"
            "[b]  ; the second drive\nunit = 1\nadapter = secondary\nfolder = floppy/b#2\n"
            "[E]\nremote = yes\nreadonly = yes\nfree = 0x8000\n");
  pc::Machine m = pc::load_machine(dir.path());
  EXPECT_EQ(m.model, 0xFE);
  EXPECT_EQ(m.video_mode, 7);
  EXPECT_EQ(m.equipment, 0x61);
  EXPECT_EQ(m.dos_major, 3);
  EXPECT_EQ(m.dos_minor, 10);
  EXPECT_EQ(m.memory_kb, 256u);
  EXPECT_EQ(m.current_drive, 'A');
  ASSERT_EQ(m.drives.size(), 3u);
  EXPECT_TRUE(m.drives[0].removable);
  EXPECT_EQ(m.drives[0].image, dir.path() / "a.img");
  EXPECT_EQ(m.drives[0].folder, dir.path() / "A");
  EXPECT_EQ(m.drives[1].letter, 'B');
  EXPECT_EQ(m.drives[1].adapter, 1);
  EXPECT_EQ(m.drives[1].folder, dir.path() / "floppy/b#2");
  EXPECT_TRUE(m.drives[2].remote);
  EXPECT_FALSE(m.drives[2].removable);
  EXPECT_FALSE(m.drives[2].unit.has_value());
  EXPECT_TRUE(m.drives[2].read_only);
  EXPECT_EQ(m.drives[2].free_bytes, 0x8000u);
  EXPECT_FALSE(m.drives[0].read_only);
  EXPECT_FALSE(m.drives[0].free_bytes.has_value());
}

TEST(MachineFile, StandardMachineWithoutTheFile) {
  TempDir dir;
  pc::Machine m = pc::load_machine(dir.path());
  EXPECT_EQ(m.model, 0xFC);
  EXPECT_EQ(m.video_mode, 3);
  EXPECT_EQ(m.dos_major, 3);
  EXPECT_EQ(m.dos_minor, 30);
  EXPECT_EQ(m.current_drive, 'C');
  ASSERT_EQ(m.drives.size(), 2u);
  EXPECT_EQ(m.drives[0].letter, 'A');
  EXPECT_EQ(m.drives[0].unit, 0);
  EXPECT_TRUE(m.drives[0].removable);
  EXPECT_EQ(m.drives[1].letter, 'C');
  EXPECT_FALSE(m.drives[1].removable);
  EXPECT_EQ(m.drives[1].folder, dir.path() / "C");
}

TEST(MachineFile, FaultsNameFileAndLine) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"model = 0xFC\nspeed = 8\n", "machine.ini:2: unknown setting 'speed'"},
      {"model = FC\n", "machine.ini:1: 'FC' is not a valid model"},
      {"model = 0x1FC\n", "machine.ini:1: '0x1FC' is not a valid model"},
      {"dos = three\n", "machine.ini:1: 'three' is not a DOS version such as 3.30"},
      {"memory\n", "machine.ini:1: expected 'key = value'"},
      {"cmos =\n", "machine.ini:1: no value for 'cmos'"},
      {"[A:]\nunit = 4\n", "machine.ini:2: '4' is not a valid unit"},
      {"[A:]\nadapter = third\n", "machine.ini:2: 'third' for adapter must be primary or secondary"},
      {"[A:]\nremote = perhaps\n", "machine.ini:2: 'perhaps' for remote must be yes or no"},
      {"[A:]\n[a]\n", "machine.ini:2: drive A: is described twice"},
      {"[AB]\n", "machine.ini:1: 'AB' is not a drive letter"},
      {"[A:\n", "machine.ini:1: a section is written [A:]"},
      {"[A:]\nimage = none.img\n", "machine.ini:2: the disk image 'none.img' does not exist"},
      {"[A:]\nmodel = 0xFC\n", "machine.ini:2: unknown drive setting 'model'"},
      {"current = D\n[A:]\n", "machine.ini: the current drive D: is not described"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("machine.ini", c.text);
    try {
      pc::load_machine(dir.path());
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const pc::MachineError& e) {
      std::string text = e.what();
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
      EXPECT_EQ(text.rfind((dir.path() / "machine.ini").string(), 0), 0u) << text;
    }
  }
}

namespace {

// Drives A: (diskette, folder A) and C: (fixed, folder C) in a temporary folder.
struct Drives {
  TempDir dir;
  pc::Machine machine = pc::Machine::standard(dir.path());
  Drives() {
    fs::create_directories(dir.path() / "A");
    fs::create_directories(dir.path() / "C" / "util");
    dir.write("C/util/DskPop.com", "old");
  }
};

}  // namespace

TEST(DosPaths, MappedOntoTheDriveFolders) {
  Drives d;
  pc::Dos dos(d.machine);
  const fs::path c = d.dir.path() / "C";
  struct Case {
    std::string dos_path;
    std::optional<fs::path> host;
  } cases[] = {
      {"C:\\UTIL\\DSKPOP.COM", c / "util" / "DskPop.com"},  // existing names in any case
      {"c:/util/new.txt", c / "util" / "NEW.TXT"},          // new names in upper case
      {"\\AUTOEXEC.BAT", c / "AUTOEXEC.BAT"},               // the current drive
      {"C:UTIL\\X", c / "util" / "X"},                       // the current directory
      {"C:\\UTIL\\..\\TEMP$$$.SYS", c / "TEMP$$$.SYS"},
      {"C:\\.\\UTIL\\", c / "util"},
      {"A:DSKPOP.COM", d.dir.path() / "A" / "DSKPOP.COM"},
      {"C:\\..\\A\\X", std::nullopt},                       // leaves the drive's folder
      {"C:..", std::nullopt},
      {"D:\\X", std::nullopt},                               // no such drive
      {"1:\\X", std::nullopt},
      {"C:\\*.COM", std::nullopt},                           // not a name DOS allows
  };
  for (const Case& k : cases) EXPECT_EQ(dos.host_path(k.dos_path), k.host) << k.dos_path;

  EXPECT_EQ(dos.current_directory(2), "\\");
  EXPECT_TRUE(dos.change_directory("C:\\Util"));
  EXPECT_EQ(dos.current_directory(2), "\\UTIL");
  EXPECT_EQ(dos.host_path("C:X"), c / "util" / "X");
  EXPECT_EQ(dos.host_path("C:..\\X"), c / "X");
  EXPECT_EQ(dos.host_path("C:..\\..\\X"), std::nullopt);
  EXPECT_EQ(dos.host_path("A:X"), d.dir.path() / "A" / "X");  // A: keeps its own
  EXPECT_FALSE(dos.change_directory("C:\\NONE"));
  EXPECT_EQ(dos.current_directory(2), "\\UTIL");
}

TEST(DosFiles, CreateReadRenameRemove) {
  Drives d;
  pc::Dos dos(d.machine);
  const std::string bytes = "MZ\r\n\x1a\0tail";
  pc::DosFile f = dos.open("C:\\UTIL\\DSKPOP.COM", pc::OpenMode::create);
  ASSERT_TRUE(f);
  EXPECT_EQ(f.write(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())), bytes.size());
  EXPECT_TRUE(f.close());
  EXPECT_EQ(d.dir.read("C/util/DskPop.com"), bytes);  // replaced, binary

  pc::DosFile r = dos.open("c:\\util\\dskpop.com", pc::OpenMode::read);
  std::vector<uint8_t> buffer(64);
  EXPECT_EQ(r.read(buffer), bytes.size());
  EXPECT_FALSE(dos.open("C:\\NONE.COM", pc::OpenMode::read));
  EXPECT_FALSE(dos.open("C:\\NODIR\\X.COM", pc::OpenMode::create));
  EXPECT_FALSE(dos.open("C:\\UTIL", pc::OpenMode::read));  // a directory

  // Text mode: CR LF on disk, a Ctrl-Z ends the text, a last line may lack its end.
  pc::DosFile t = dos.open("C:\\AUTOEXEC.BAT", pc::OpenMode::create);
  EXPECT_TRUE(t.write_text("PATH C:\\\nDSKPOP S\n"));
  t.close();
  EXPECT_EQ(d.dir.read("C/AUTOEXEC.BAT"), "PATH C:\\\r\nDSKPOP S\r\n");
  d.dir.write("C/OLD.BAT", "ECHO 1\r\nPROMPT $P$G\x1aJUNK\n");
  pc::DosFile o = dos.open("C:\\OLD.BAT", pc::OpenMode::read);
  std::string line;
  std::vector<std::string> lines;
  while (o.read_line(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"ECHO 1\n", "PROMPT $P$G"}));

  // Rename within a drive, never over an existing file; remove.
  EXPECT_FALSE(dos.rename("C:\\OLD.BAT", "C:\\AUTOEXEC.BAT"));
  EXPECT_FALSE(dos.rename("C:\\OLD.BAT", "A:\\OLD.BAT"));
  EXPECT_TRUE(dos.remove("C:\\AUTOEXEC.BAT"));
  EXPECT_FALSE(dos.remove("C:\\AUTOEXEC.BAT"));
  EXPECT_TRUE(dos.rename("C:\\OLD.BAT", "C:\\AUTOEXEC.BAT"));
  EXPECT_TRUE(fs::exists(d.dir.path() / "C" / "AUTOEXEC.BAT"));
  EXPECT_FALSE(fs::exists(d.dir.path() / "C" / "OLD.BAT"));
}

// A write-protected drive refuses every change; a full drive takes only what fits; a file
// put in another's place replaces it in one step.
TEST(DosFiles, ProtectedAndFullDrives) {
  Drives d;
  d.machine.drives[0].read_only = true;       // A:
  d.machine.drives[1].free_bytes = 10;        // C:
  d.dir.write("A/KEEP.TXT", "kept");
  pc::Dos dos(d.machine);
  EXPECT_FALSE(dos.open("A:\\NEW.TXT", pc::OpenMode::create));
  EXPECT_FALSE(dos.open("A:\\KEEP.TXT", pc::OpenMode::create));
  EXPECT_TRUE(dos.open("A:\\KEEP.TXT", pc::OpenMode::read));
  EXPECT_FALSE(dos.remove("A:\\KEEP.TXT"));
  EXPECT_FALSE(dos.rename("A:\\KEEP.TXT", "A:\\OTHER.TXT"));
  EXPECT_FALSE(dos.replace("A:\\KEEP.TXT", "A:\\OTHER.TXT"));
  EXPECT_EQ(d.dir.read("A/KEEP.TXT"), "kept");

  const std::string bytes = "0123456789abcdef";
  auto span = std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  pc::DosFile one = dos.open("C:\\ONE", pc::OpenMode::create);
  EXPECT_EQ(one.write(span.first(6)), 6u);
  EXPECT_TRUE(one.close());
  pc::DosFile two = dos.open("C:\\TWO", pc::OpenMode::create);
  EXPECT_EQ(two.write(span), 4u);  // the room left by the first file
  EXPECT_FALSE(two.write_text("x\n"));
  EXPECT_TRUE(two.close());
  EXPECT_EQ(d.dir.read("C/TWO"), "0123");

  EXPECT_TRUE(dos.replace("C:\\TWO", "C:\\ONE"));
  EXPECT_EQ(d.dir.read("C/ONE"), "0123");
  EXPECT_FALSE(fs::exists(d.dir.path() / "C" / "TWO"));
  EXPECT_FALSE(dos.replace("C:\\ONE", "A:\\ONE"));  // another drive
  EXPECT_FALSE(dos.replace("C:\\ONE", "C:\\UTIL"));  // a directory
}

TEST(DosDrives, SelectionQueriesAndMemory) {
  Drives d;
  pc::DriveConfig f;
  f.letter = 'F';
  f.folder = d.dir.path() / "F";
  f.remote = true;
  d.machine.drives.push_back(f);
  pc::Dos dos(d.machine);
  EXPECT_EQ(dos.current_drive(), 2);
  EXPECT_EQ(dos.select_drive(0), 6);  // through F:
  EXPECT_EQ(dos.current_drive(), 0);
  dos.select_drive(3);  // D: does not exist: A: stays current
  EXPECT_EQ(dos.current_drive(), 0);
  EXPECT_EQ(dos.device_attributes(5), 0x1000);
  EXPECT_EQ(dos.device_attributes(3), std::nullopt);
  EXPECT_EQ(dos.fixed_medium(0), false);
  EXPECT_EQ(dos.fixed_medium(2), true);
  EXPECT_EQ(dos.fixed_medium(5), std::nullopt);  // remote: the query fails

  unsigned all = dos.free_paragraphs();
  {
    std::optional<pc::DosMemory> a = dos.allocate(all - 10);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->bytes().size(), size_t{all - 10} * 16);
    EXPECT_FALSE(dos.allocate(11));
    EXPECT_TRUE(dos.allocate(10));
  }
  EXPECT_EQ(dos.free_paragraphs(), all);
}

TEST(AbsoluteRead, SectorsFromTheDiskImage) {
  Drives d;
  std::string image(1024, 'a');
  image.replace(512, 512, std::string(512, 'b'));
  d.dir.write("boot.img", image);
  d.machine.drives[0].image = d.dir.path() / "boot.img";
  pc::Pc pc(d.machine);
  std::vector<uint8_t> sector(512);
  EXPECT_EQ(pc.absolute_read(0, 0, sector), 0);
  EXPECT_EQ(sector[0], 'a');
  EXPECT_EQ(pc.absolute_read(0, 1, sector), 0);
  EXPECT_EQ(sector[511], 'b');
  EXPECT_EQ(pc.absolute_read(0, 2, sector), 8);   // beyond the image
  EXPECT_EQ(pc.absolute_read(2, 0, sector), 2);   // C: has no image
  EXPECT_EQ(pc.absolute_read(3, 0, sector), 1);   // no drive D:
  std::vector<uint8_t> small(100);
  EXPECT_EQ(pc.absolute_read(0, 0, small), 8);    // never past the buffer
}

TEST(KeyboardBios, KeyWords) {
  struct Case {
    std::string keys;
    uint16_t word;
  } cases[] = {
      {"a", 0x1E61},        {"A", 0x1E41},      {"1", 0x0231},      {"!", 0x0221},
      {" ", 0x3920},        {"<<", 0x333C},     {"<Enter>", 0x1C0D}, {"<Esc>", 0x011B},
      {"<Tab>", 0x0F09},    {"<Bksp>", 0x0E08}, {"<Left>", 0x4B00},  {"<F1>", 0x3B00},
      {"<down:2A><F1><up:2A>", 0x5400},         {"<down:1D><F1><up:1D>", 0x5E00},
      {"<down:38><F10><up:38>", 0x7100},        {"<down:38>f<up:38>", 0x2100},
      {"<down:38>1<up:38>", 0x7800},            {"<down:1D>c<up:1D>", 0x2E03},
      {"<down:21><up:21>", 0x2166},             // a raw press of F types f
  };
  for (const Case& c : cases) {
    test_pc::Sim s;
    s.type(c.keys);
    while (s.keys.left() > 0) s.pc.wait_for_keystroke();
    EXPECT_EQ(s.pc.read_key(), c.word) << c.keys;
    EXPECT_FALSE(s.pc.key_available()) << c.keys;
  }
  // Ctrl-Break empties the buffer, sets the flag and leaves an empty key word.
  test_pc::Sim s;
  s.type("ab<Break>");
  for (int i = 0; i < 3; ++i) s.pc.wait_for_keystroke();
  EXPECT_TRUE(s.pc.keyboard().break_flag);
  EXPECT_EQ(s.pc.read_key(), 0);
  EXPECT_FALSE(s.pc.key_available());
}

TEST(KeyScript, Items) {
  using K = pc::KeyStroke;
  struct Case {
    std::string line;
    std::vector<K> keys;  // one per item; an empty one stands for <screen>
  } cases[] = {
      {"a", {{0x1E, 0x9E}}},
      {"A", {{0x2A, 0x1E, 0x9E, 0xAA}}},
      {"<<", {{0x2A, 0x33, 0xB3, 0xAA}}},
      {">", {{0x2A, 0x34, 0xB4, 0xAA}}},
      {"<Enter><esc>", {{0x1C, 0x9C}, {0x01, 0x81}}},
      {"<F10><Break>", {{0x44, 0xC4}, {0x1D, 0x46, 0xC6, 0x9D}}},
      {"<down:38><up:38>", {{0x38}, {0xB8}}},
      {"<down:2a>", {{0x2A}}},
      {"x<screen>\r", {{0x2D, 0xAD}, {}}},
      {"\t", {{0x0F, 0x8F}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<pc::ScriptItem> items = pc::parse_script_line(c.line);
    std::vector<K> got;
    for (const pc::ScriptItem& i : items) got.push_back(i.show_screen ? K{} : i.keys);
    EXPECT_EQ(got, c.keys) << c.line;
  }
  for (std::string bad : {"<Foo>", "<F11>", "<down:80>", "<down:>", "<up:zz>", "<Enter", "\x01", "\xC3\xA9"})
    EXPECT_THROW(pc::parse_script_line(bad), pc::ScriptError) << bad;
}

// Screens are printed where the script asks; a script that ends while the program waits
// prints the screen and ends with status 3; keys reach the keyboard one item at a time.
TEST(KeyScript, Frontend) {
  std::istringstream in("ab<screen>\n\n<Bksp><screen>\n");
  std::ostringstream out;
  pc::ScriptFrontend script(in, out);
  pc::Pc pc(pc::Machine::standard("."));
  pc.set_frontend(&script);
  pc.wait_for_keystroke();
  EXPECT_EQ(pc.read_key(), 0x1E61);
  EXPECT_FALSE(pc.key_available());
  pc.screen().write_char('Q', 7);
  pc.beep();
  pc.wait_for_keystroke();  // b
  pc.read_key();
  pc.wait_for_keystroke();  // prints the screen, then Backspace
  EXPECT_EQ(pc.read_key(), 0x0E08);
  std::string line(80, '-');
  std::string blank_rows(24, '\n');
  EXPECT_EQ(out.str(), "\aQ\n" + blank_rows + line + "\n");
  try {
    pc.wait_for_keystroke();
    ADD_FAILURE() << "the script had ended";
  } catch (const pc::ProgramEnd& e) {
    EXPECT_EQ(e.status, 3);
  }
  EXPECT_EQ(out.str(), "\aQ\n" + blank_rows + line + "\n" + "Q\n" + blank_rows + line + "\n" + "Q\n" +
                           blank_rows + line + "\n");

  // At the program's end only the line read last is looked at for <screen> items.
  std::istringstream rest("a<screen><screen>b\n<screen>\n");
  std::ostringstream finished;
  pc::ScriptFrontend last(rest, finished);
  pc.set_frontend(&last);
  pc.wait_for_keystroke();
  last.finish(pc);
  EXPECT_EQ(finished.str(), "Q\n" + blank_rows + line + "\n" + "Q\n" + blank_rows + line + "\n");

  std::istringstream bad("ok\n<Nope>\n");
  pc::ScriptFrontend faulty(bad, out);
  pc.set_frontend(&faulty);
  pc.wait_for_keystroke();
  pc.wait_for_keystroke();
  EXPECT_THROW(pc.wait_for_keystroke(), pc::ScriptError);
}

TEST(Terminal, KeyDecoding) {
  using K = pc::KeyStroke;
  struct Case {
    std::string bytes;
    std::vector<K> keys;
  } cases[] = {
      {"a", {{0x1E, 0x9E}}},
      {"F", {{0x2A, 0x21, 0xA1, 0xAA}}},
      {"\r\x7f\t", {{0x1C, 0x9C}, {0x0E, 0x8E}, {0x0F, 0x8F}}},
      {"\x03", {{0x1D, 0x46, 0xC6, 0x9D}}},                     // Ctrl-C is Ctrl-Break
      {"\x06", {{0x1D, 0x21, 0xA1, 0x9D}}},                     // Ctrl-F
      {"\x1b" "f", {{0x38, 0x21, 0xA1, 0xB8}}},                 // Alt-F
      {"\x1b" "F", {{0x38, 0x2A, 0x21, 0xA1, 0xAA, 0xB8}}},     // Alt-Shift-F
      {"\x1b[D\x1b[A", {{0x4B, 0xCB}, {0x48, 0xC8}}},
      {"\x1bOP\x1b[15~\x1b[21~", {{0x3B, 0xBB}, {0x3F, 0xBF}, {0x44, 0xC4}}},
      {"\x1b[[A", {{0x3B, 0xBB}}},                             // the Linux console's F1
      {"\x1b[1;5C", {{0x1D, 0x4D, 0xCD, 0x9D}}},               // Ctrl-Right
      {"\x1b[1;3P", {{0x38, 0x3B, 0xBB, 0xB8}}},               // Alt-F1
      {"\x1b[15;2~", {{0x2A, 0x3F, 0xBF, 0xAA}}},              // Shift-F5
      {"\x1b[3~\x1b[Z", {{0x53, 0xD3}, {0x2A, 0x0F, 0x8F, 0xAA}}},
      {"\x1b[24~x", {{0x2D, 0xAD}}},                           // F12: no such key, skipped
      {"\xc3\xa9z", {{0x2C, 0xAC}}},                           // non-ASCII: skipped
  };
  for (const Case& c : cases) {
    pc::TerminalDecoder d;
    d.feed(c.bytes);
    std::vector<K> got;
    while (std::optional<K> k = d.next(true)) got.push_back(*k);
    EXPECT_EQ(got, c.keys) << c.bytes;
  }
  // A lone Esc waits for what may follow, and is the Esc key when nothing does.
  pc::TerminalDecoder d;
  d.feed("\x1b");
  EXPECT_EQ(d.next(false), std::nullopt);
  d.feed("[");
  EXPECT_EQ(d.next(false), std::nullopt);
  d.feed("B");
  EXPECT_EQ(d.next(false), (K{0x50, 0xD0}));
  d.feed("\x1b");
  EXPECT_EQ(d.next(true), (K{0x01, 0x81}));
  EXPECT_FALSE(d.has_pending());
}

TEST(Terminal, FrameColours) {
  pc::Screen screen;
  screen.set_cursor(3, 7);
  screen.write_char(0xDB, 0x87);
  screen.set_cursor(0, 0);
  screen.write_char('X', 0x1E);
  screen.set_cursor(3, 8);
  std::string frame = pc::render_frame(screen);
  EXPECT_NE(frame.find("\x1b[0;93;44mX\x1b[0;37;40m "), std::string::npos);  // yellow on blue
  EXPECT_NE(frame.find("\x1b[0;5;37;40m\xE2\x96\x88\x1b[0;37;40m"), std::string::npos);  // blinking block
  EXPECT_TRUE(frame.ends_with("\x1b[0m\x1b[4;9H\x1b[?25h"));  // the PC cursor
}
