// Machine class, display, diskette discovery on several machines, the drive-table review and
// the CompatiCard question.
#include <gtest/gtest.h>

#include "console.h"
#include "detect.h"
#include "sim.h"
#include "test_files.h"

using namespace install;
using test_pc::Sim;

namespace {

pc::DriveConfig drive(char letter, std::optional<uint8_t> unit, uint8_t adapter = 0,
                      bool removable = true, bool remote = false) {
  pc::DriveConfig d;
  d.letter = letter;
  d.folder = std::string(1, letter);
  d.unit = unit;
  d.adapter = adapter;
  d.removable = removable;
  d.remote = remote;
  return d;
}

pc::DriveConfig fixed(char letter) { return drive(letter, std::nullopt, 0, false); }

pc::Machine machine(uint8_t model, uint16_t equipment, uint8_t cmos, std::vector<pc::DriveConfig> drives,
                    uint8_t dos_minor = 30) {
  pc::Machine m;
  m.model = model;
  m.equipment = equipment;
  m.cmos_diskettes = cmos;
  m.dos_minor = dos_minor;
  m.drives = std::move(drives);
  m.current_drive = m.drives.front().letter;
  return m;
}

constexpr uint8_t kXT = 0xFE, kAT = 0xFC;
constexpr uint16_t kOneDrive = 0x0021, kTwoDrives = 0x0061;
const DriveEntry kEmpty{};

}  // namespace

TEST(Machine, ClassAndDisplay) {
  struct Case {
    uint8_t model;
    int at;
  } cases[] = {{0xFC, 1}, {0xF8, 1}, {0xFE, 0}, {0xFB, 0}, {0xFF, 0}, {0xFA, 0}};
  for (const Case& c : cases) {
    pc::Machine m;
    m.model = c.model;
    Sim s(m);
    EXPECT_EQ(at_class(s.pc), c.at) << std::hex << int(c.model);
  }
  pc::Machine m;
  EXPECT_FALSE(is_monochrome(Sim(m).pc));
  m.video_mode = 7;
  EXPECT_TRUE(is_monochrome(Sim(m).pc));
}

TEST(DetectDiskettes, Machines) {
  struct Case {
    const char* name;
    pc::Machine machine;
    DriveTable expected;
  } cases[] = {
      {"XT with two drives: both 360K from the BIOS",
       machine(kXT, kTwoDrives, 0x42, {drive('A', 0), drive('B', 1), fixed('C')}),
       {{{'A', 0, 0, 1}, {'B', 1, 0, 1}, kEmpty, kEmpty, kEmpty, kEmpty}}},
      {"AT with CMOS 0x42: A: 1.44M, B: 1.2M",
       machine(kAT, kTwoDrives, 0x42, {drive('A', 0), drive('B', 1), fixed('C')}),
       {{{'A', 0, 0, 4}, {'B', 1, 0, 2}, kEmpty, kEmpty, kEmpty, kEmpty}}},
      {"AT with one drive: CMOS types above 4 are kept as found",
       machine(kAT, kOneDrive, 0x7F, {drive('A', 0)}),
       {{{'A', 0, 0, 7}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}},
      {"remote and fixed drives are never probed; E: on the secondary adapter is added",
       machine(kAT, kOneDrive, 0x40,
               {drive('A', 0), fixed('C'), drive('D', 2, 0, false, true), drive('E', 1, 1),
                drive('F', 0), drive('G', std::nullopt)}),
       {{{'A', 0, 0, 4}, {'E', 1, 1, 3}, kEmpty, kEmpty, kEmpty, kEmpty}}},
      {"a drive that DOS maps onto unit 0 of the primary adapter is another name for A:",
       machine(kXT, kOneDrive, 0, {drive('A', 0), fixed('C'), drive('D', 0), drive('E', 2)}),
       {{{'A', 0, 0, 1}, {'E', 2, 0, 3}, kEmpty, kEmpty, kEmpty, kEmpty}}},
      {"before DOS 3.10 there are no device queries: a fixed drive DOS reaches through a "
       "diskette unit is probed",
       machine(kXT, kOneDrive, 0,
               {drive('A', 0), drive('C', 3, 0, false), drive('D', 2, 0, false, true)}, 0),
       {{{'A', 0, 0, 1}, {'C', 3, 0, 3}, kEmpty, kEmpty, kEmpty, kEmpty}}},
      {"at most six entries",
       machine(kAT, kTwoDrives, 0x44,
               {drive('A', 0), drive('B', 1), drive('C', 2), drive('D', 3), drive('E', 0, 1),
                drive('F', 1, 1), drive('G', 2, 1), drive('H', 3, 1)}),
       {{{'A', 0, 0, 4}, {'B', 1, 0, 4}, {'C', 2, 0, 3}, {'D', 3, 0, 3}, {'E', 0, 1, 3},
         {'F', 1, 1, 3}}}},
  };
  for (const Case& c : cases) {
    Sim s(c.machine);
    EXPECT_EQ(detect_diskettes(s.pc), c.expected) << c.name;
  }
}

TEST(DetectDiskettes, ShortMemoryKeepsTheBiosDrives) {
  pc::Machine m = machine(kAT, kOneDrive, 0x40, {drive('A', 0), drive('E', 1, 1)});
  m.memory_kb = 0;
  Sim s(m);
  EXPECT_EQ(detect_diskettes(s.pc), (DriveTable{{{'A', 0, 0, 4}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}));
  EXPECT_EQ(s.pc.dos().free_paragraphs(), 0u);
}

// The probe answers for the disk BIOS only while discovery runs: no image is read, and the
// BIOS's own handler (and the sector buffer's memory) are back afterwards.
TEST(DetectDiskettes, DiskServiceAndMemoryAreGivenBack) {
  testing_support::TempDir dir;
  dir.write("e.img", std::string(512, 'E'));
  pc::Machine m = machine(kAT, kOneDrive, 0x40, {drive('A', 0), drive('E', 1, 1)});
  m.drives[1].image = dir.path() / "e.img";
  Sim s(m);
  unsigned free_before = s.pc.dos().free_paragraphs();
  int bios_reads = 0;
  pc::DiskHandler bios = s.pc.set_disk_vector(nullptr);
  s.pc.set_disk_vector([&](pc::DiskRequest& r) {
    ++bios_reads;
    return bios(r);
  });
  detect_diskettes(s.pc);
  EXPECT_EQ(bios_reads, 0);
  EXPECT_EQ(s.pc.dos().free_paragraphs(), free_before);
  std::vector<uint8_t> sector(512);
  EXPECT_EQ(s.pc.absolute_read(4, 0, sector), 0);
  EXPECT_EQ(bios_reads, 1);
  EXPECT_EQ(sector[511], 'E');
}

TEST(ManualTable, StartsWithA360K) {
  EXPECT_EQ(manual_drive_table(),
            (DriveTable{{{'A', 0, 0, 1}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}}));
  auto bytes = drive_table_bytes(manual_drive_table());
  EXPECT_EQ(bytes[0], 'A');
  EXPECT_EQ(bytes[3], 1);
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(bytes[23], 0xFF);
}

TEST(ReviewDriveTable, Screen) {
  Sim s;
  DriveTable t{{{'A', 0, 0, 4}, {'B', 1, 1, 1}, kEmpty, {'E', 2, 0, 3}, {'F', 0, 0, 2}, {'G', 3, 1, 0}}};
  s.type("N");
  review_drive_table(s.pc, t);
  const char* expected[] = {
      "                         DISKETTE CONFIGURATION",
      "",
      "The following diskettes are present on your computer:",
      "",
      "",
      "",
      "    NO. DRIVE   UNIT   ADAPTER     DRIVE TYPE          FORMATS SUPPORTED",
      "",
      "     1.   A:     0     PRIMARY    1.44M 3.5\"           1.44M and 720K",
      "     2.   B:     1    SECONDARY   360K 5.25\"             180K and 360K",
      "     3.   (NONE DEFINED)",
      "     4.   E:     2     PRIMARY    720K 3.5\"                 720K",
      "     5.   F:     0     PRIMARY    1.2M 5.25\"          1.2M, 360K and 180K",
      "     6.   G:     3    SECONDARY   Unknown type          Unknown",
      "",
      "     Are there any changes? (Y or N)",
  };
  for (int r = 0; r < 16; ++r) EXPECT_EQ(s.row(r), expected[r]) << "row " << r;
  EXPECT_EQ(s.attr(0, 25), kLightCyan);
  EXPECT_EQ(s.attr(6, 4), kYellow);
  EXPECT_EQ(s.attr(15, 5), kBright);
}

TEST(ReviewDriveTable, Edits) {
  const DriveTable start{{{'A', 0, 0, 4}, {'B', 1, 0, 0}, kEmpty, kEmpty, kEmpty, kEmpty}};
  struct Case {
    const char* name;
    std::string keys;
    DriveTable expected;
    int beeps;
  } cases[] = {
      {"no changes", "N", start, 0},
      {"a new entry", "Y32d1sN",
       {{start[0], start[1], {'D', 1, 1, 2}, kEmpty, kEmpty, kEmpty}}, 0},
      {"lower-case answers", "Y13c2pN", {{{'C', 2, 0, 3}, start[1], kEmpty, kEmpty, kEmpty, kEmpty}}, 0},
      {"ENTER everywhere changes nothing", "Y1<Enter><Enter><Enter><Enter>N", start, 0},
      {"ENTER at 'Which number?' asks again without a beep", "Y<Enter>1<Enter><Enter><Enter><Enter>N",
       start, 0},
      {"ENTER on an entry of type 0 empties it at once, its adapter byte left", "Y2<Enter>N",
       {{start[0], {kNoValue, kNoValue, 0, kNoValue}, kEmpty, kEmpty, kEmpty, kEmpty}}, 0},
      {"type 0 empties the entry at once; its adapter byte stays", "Y10N",
       {{{kNoValue, kNoValue, 0, kNoValue}, start[1], kEmpty, kEmpty, kEmpty, kEmpty}}, 0},
      {"an empty entry with its type kept stays empty", "Y3<Enter><Enter><Enter><Enter>N", start, 0},
      {"wrong keys beep and ask again", "YQ7<Esc>1x5<Enter>L<Enter>4<Enter>T<Enter>N", start, 8},
      {"two edits in a row", "Y24<Enter><Enter><Enter>Y1<Enter>b<Enter><Enter>N",
       {{{'B', 0, 0, 4}, {'B', 1, 0, 4}, kEmpty, kEmpty, kEmpty, kEmpty}}, 0},
  };
  for (const Case& c : cases) {
    Sim s;
    s.type(c.keys);
    DriveTable t = start;
    review_drive_table(s.pc, t);
    EXPECT_EQ(t, c.expected) << c.name;
    EXPECT_EQ(s.pc.beeps(), c.beeps) << c.name;
    EXPECT_EQ(s.keys.left(), 0u) << c.name;
  }
}

// The entry is made usable whenever the table is shown: unit and adapter cut to their bits,
// a type above 4 taken as 360K.
TEST(ReviewDriveTable, NormalisesEntriesItShows) {
  Sim s;
  DriveTable t{{{'A', 6, 3, 9}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}};
  s.type("N");
  review_drive_table(s.pc, t);
  EXPECT_EQ(t[0], (DriveEntry{'A', 2, 1, 1}));
  EXPECT_EQ(s.row(8), "     1.   A:     2    SECONDARY   360K 5.25\"             180K and 360K");
}

TEST(ReviewDriveTable, QuestionsAndEchoes) {
  DriveTable t{{{'A', 0, 0, 4}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}};
  Sim u;
  u.type("Y23b1");
  EXPECT_THROW(review_drive_table(u.pc, t), pc::ProgramEnd);  // waiting for the adapter
  EXPECT_EQ(u.row(15), "     Which number? 2");
  EXPECT_EQ(u.row(16), "     What type of drive?");
  EXPECT_EQ(u.row(17), "     (0=None, 1=360K, 2=1.2M, 3=720K, 4=1.44M, ENTER=no change) 3");
  EXPECT_EQ(u.row(18), "     Drive letter? (ENTER for no change) B");
  EXPECT_EQ(u.row(19), "     Physical unit? (0-3, ENTER for no change) 1");
  EXPECT_EQ(u.row(20), "     Primary or secondary adapter? (P, S, or ENTER for no change)");
  EXPECT_EQ(u.attr(20, 5), kLightGreen);
}

TEST(CompatiCard, AskedOnceOnAnATWithASecondaryAdapter) {
  const DriveTable secondary{{{'A', 0, 0, 4}, {'B', 1, 1, 2}, {'D', 2, 1, 3}, kEmpty, kEmpty, kEmpty}};
  const DriveTable primary{{{'A', 0, 0, 4}, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}};
  // An entry emptied in the review keeps its adapter byte, which the question looks at.
  const DriveTable emptied{{{'A', 0, 0, 4}, {kNoValue, kNoValue, 1, kNoValue}, kEmpty, kEmpty, kEmpty, kEmpty}};
  struct Case {
    const char* name;
    int at;
    const DriveTable& table;
    std::string keys;
    int flag;
  } cases[] = {
      {"AT, yes", 1, secondary, "xY", 2},
      {"AT, no", 1, secondary, "n", 0},
      {"XT: never asked", 0, secondary, "", 0},
      {"no secondary adapter: never asked", 1, primary, "", 0},
      {"an emptied entry counts by its adapter byte", 1, emptied, "y", 2},
  };
  for (const Case& c : cases) {
    Sim s;
    s.type(c.keys);
    EXPECT_EQ(ask_compaticard(s.pc, c.at, c.table), c.flag) << c.name;
    EXPECT_EQ(s.keys.left(), 0u) << c.name;
    if (!c.keys.empty()) {
      EXPECT_EQ(s.row(15), "     Press Y if your secondary adapter is a CompatiCard(tm)") << c.name;
      EXPECT_EQ(s.row(16), "     by MicroSolutions.  Press N otherwise.") << c.name;
    }
  }
}
