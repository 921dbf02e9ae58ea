#include "detect.h"

#include <algorithm>
#include <cctype>

#include "console.h"

namespace install {

namespace {

constexpr uint16_t kRemoteDrive = 0x1000;
constexpr uint16_t kDos310 = 0x030A;
constexpr uint8_t kCmosDiskettes = 0x10;
constexpr unsigned kSectorBufferParagraphs = 64;

}  // namespace

std::array<uint8_t, 24> drive_table_bytes(const DriveTable& table) {
  std::array<uint8_t, 24> bytes{};
  for (size_t i = 0; i < table.size(); ++i) {
    bytes[4 * i] = table[i].letter;
    bytes[4 * i + 1] = table[i].unit;
    bytes[4 * i + 2] = table[i].adapter;
    bytes[4 * i + 3] = table[i].type;
  }
  return bytes;
}

int at_class(const Pc& pc) { return pc.model_byte() == 0xFC || pc.model_byte() == 0xF8; }

bool is_monochrome(const Pc& pc) { return pc.video_mode() == 7; }

DriveTable manual_drive_table() {
  DriveTable table;
  table[0] = {'A', 0, 0, kType360K};
  return table;
}

namespace {

// Puts the saved disk BIOS vector back however the probe ends.
class DiskVectorRestore {
 public:
  DiskVectorRestore(Pc& pc, pc::DiskHandler saved) : pc_(pc), saved_(std::move(saved)) {}
  ~DiskVectorRestore() { pc_.set_disk_vector(std::move(saved_)); }
  DiskVectorRestore(const DiskVectorRestore&) = delete;
  DiskVectorRestore& operator=(const DiskVectorRestore&) = delete;

 private:
  Pc& pc_;
  pc::DiskHandler saved_;
};

}  // namespace

DriveTable detect_diskettes(Pc& pc) {
  DriveTable table;
  const bool at = at_class(pc);
  const bool dos_queries = pc.dos().version() >= kDos310;
  const int drives = pc.dos().select_drive(pc.dos().current_drive());
  size_t count = 0;

  const uint8_t cmos = pc.cmos(kCmosDiskettes);
  table[count++] = {'A', 0, 0, at ? static_cast<uint8_t>(cmos >> 4) : uint8_t{kType360K}};
  if (pc.equipment() & 0xC0)
    table[count++] = {'B', 1, 0, at ? static_cast<uint8_t>(cmos & 0x0F) : uint8_t{kType360K}};

  std::optional<pc::DosMemory> buffer = pc.dos().allocate(kSectorBufferParagraphs);
  if (!buffer) return table;

  // The probe answers every disk BIOS request itself and notes the diskette unit of a read:
  // DOS shows which unit stands behind a drive, and no diskette is touched.
  uint8_t probe = kNoValue;
  DiskVectorRestore restore(pc, pc.set_disk_vector([&probe](pc::DiskRequest& r) {
    if (r.function == 2 && r.drive < 0x80) {
      probe = r.drive;
      std::fill(r.buffer.begin(), r.buffer.end(), uint8_t{0});
    }
    return pc::DiskResult{};
  }));

  for (int d = 2; d < drives && count < table.size(); ++d) {
    if (dos_queries) {
      std::optional<uint16_t> attributes = pc.dos().device_attributes(d);
      if (!attributes || (*attributes & kRemoteDrive)) continue;
      std::optional<bool> fixed = pc.dos().fixed_medium(d);
      if (fixed && *fixed) continue;
    }
    probe = kNoValue;
    pc.absolute_read(d, 0, buffer->bytes());
    if (probe & 0xF8) continue;  // DOS asked for no diskette read
    const uint8_t unit = probe & 3;
    const uint8_t adapter = (probe >> 2) & 1;
    bool known = std::any_of(table.begin(), table.end(), [&](const DriveEntry& e) {
      return !e.empty() && e.unit == unit && e.adapter == adapter;
    });
    if (known) continue;
    table[count++] = {static_cast<uint8_t>('A' + d), unit, adapter, kType720K};
  }
  return table;
}

const char* drive_type_text(uint8_t type) {
  static const char* const texts[] = {"Unknown type", "360K 5.25\"", "1.2M 5.25\"", "720K 3.5\"",
                                      "1.44M 3.5\""};
  return type <= kType1440K ? texts[type] : texts[0];
}

const char* formats_text(uint8_t type) {
  static const char* const texts[] = {"Unknown", "   180K and 360K", "1.2M, 360K and 180K",
                                      "       720K", " 1.44M and 720K"};
  return type <= kType1440K ? texts[type] : texts[0];
}

namespace {

void show_table(Pc& pc, DriveTable& table) {
  con_clear(pc);
  con_goto(pc, 0, 25);
  msg_print(pc, "%aDISKETTE CONFIGURATION%a", kLightCyan, kNormal);
  msg_print(pc, "\n\nThe following diskettes are present on your computer:");
  con_goto(pc, 6, 4);
  msg_print(pc, "%aNO. DRIVE   UNIT   ADAPTER     DRIVE TYPE          FORMATS SUPPORTED%a", kYellow,
            kNormal);
  for (size_t i = 0; i < table.size(); ++i) {
    DriveEntry& e = table[i];
    const int number = static_cast<int>(i) + 1;
    con_goto(pc, 8 + static_cast<int>(i), 5);
    if (e.empty()) {
      msg_print(pc, "%d.   (NONE DEFINED)", number);
      continue;
    }
    // Whatever the bytes hold, the entry is made one the formatter can use.
    e.unit &= 3;
    if (e.type > kType1440K) e.type = kType360K;
    e.adapter &= 1;
    msg_print(pc, "%d.   %c:     %d    %s   %s          %s", number, e.letter, e.unit,
              e.adapter ? "SECONDARY" : " PRIMARY ", drive_type_text(e.type), formats_text(e.type));
  }
}

// Asks at (row, 5) until `accept` takes the key's low byte (then echoed, in upper case when
// `upper`) or ENTER is pressed (then `keep` is returned); other keys beep and ask again.
// `accept` returns the value or -1.
template <class Accept>
int ask_key(Pc& pc, int row, std::string_view prompt, int keep, bool upper, Accept accept) {
  for (;;) {
    con_goto(pc, row, 5);
    msg_print(pc, prompt, kLightGreen, kNormal);
    int key = key_read(pc) & 0xFF;
    if (key == kEnterKey) return keep;
    int value = accept(key);
    if (value >= 0) {
      msg_print(pc, "%c", upper ? std::toupper(key) : key);
      return value;
    }
    beep(pc);
  }
}

}  // namespace

void review_drive_table(Pc& pc, DriveTable& table) {
  for (;;) {
    show_table(pc, table);
    con_goto(pc, 15, 5);
    msg_print(pc, "%e%aAre there any changes? (Y or N) %a ", kBright, kNormal);
    if (!ask_yes_no(pc)) return;

    int number = -1;
    while (number < 0) {
      con_goto(pc, 15, 5);
      msg_print(pc, "%e%aWhich number?%a ", kLightGreen, kNormal);
      int key = key_read(pc) & 0xFF;
      if (key == kEnterKey) continue;
      if (key >= '1' && key <= '6') {
        msg_print(pc, "%c", key);
        number = key - '1';
      } else {
        beep(pc);
      }
    }
    DriveEntry& e = table[static_cast<size_t>(number)];

    int type = -1;
    while (type < 0) {
      con_goto(pc, 16, 5);
      msg_print(pc, "%e%aWhat type of drive?\n%a", kLightGreen, kNormal);
      con_goto(pc, 17, 5);
      msg_print(pc, "%e%a(0=None, 1=360K, 2=1.2M, 3=720K, 4=1.44M, ENTER=no change)%a ",
                kLightGreen, kNormal);
      int key = key_read(pc) & 0xFF;
      if (key == kEnterKey) {
        type = e.type;
      } else if (key >= '0' && key <= '4') {
        msg_print(pc, "%c", key);
        type = key - '0';
      } else {
        beep(pc);
      }
    }
    // Type 0, typed or kept with ENTER, empties the entry (its adapter byte stays).
    if (type == kTypeNone) {
      e.letter = e.unit = e.type = kNoValue;
      continue;
    }

    int letter = ask_key(pc, 18, "%e%aDrive letter? (ENTER for no change)%a ", e.letter, true,
                         [](int k) {
      k = std::toupper(k);
      return k >= 'A' && k <= 'K' ? k : -1;
    });
    int unit = ask_key(pc, 19, "%e%aPhysical unit? (0-3, ENTER for no change)%a ", e.unit, false,
                       [](int k) { return k >= '0' && k <= '3' ? k - '0' : -1; });
    int adapter = ask_key(pc, 20,
                          "%e%aPrimary or secondary adapter? (P, S, or ENTER for no change) %a",
                          e.adapter, false, [](int k) {
                            k = std::toupper(k);
                            return k == 'P' ? 0 : k == 'S' ? 1 : -1;
                          });
    e.type = static_cast<uint8_t>(type);
    e.unit = static_cast<uint8_t>(unit);
    e.letter = static_cast<uint8_t>(letter);
    e.adapter = static_cast<uint8_t>(adapter);
  }
}

int ask_compaticard(Pc& pc, int at_class, const DriveTable& table) {
  if (!at_class) return 0;
  // Every entry's adapter byte counts, an emptied entry's too.
  for (const DriveEntry& e : table) {
    if (e.adapter != 1) continue;
    con_goto(pc, 15, 5);
    msg_print(pc, "%e%aPress Y if your secondary adapter is a CompatiCard(tm)%a ", kLightGreen,
              kNormal);
    con_goto(pc, 16, 5);
    msg_print(pc, "%e%aby MicroSolutions.  Press N otherwise. %a ", kLightGreen, kNormal);
    return ask_yes_no(pc) ? 2 : 0;
  }
  return 0;
}

}  // namespace install
