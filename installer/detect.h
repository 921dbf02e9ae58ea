// Machine and diskette detection: the machine class, the display, the diskette drives (from
// the BIOS, CMOS and DOS), the drive table's review screen with its editing questions, and
// the CompatiCard(tm) question.
#pragma once

#include <array>
#include <cstdint>

#include "pc/pc.h"

namespace install {

using pc::Pc;

inline constexpr uint8_t kNoValue = 0xFF;  // an empty entry has 0xFF in every byte

// Drive types, as the AT CMOS numbers them.
enum DriveType : uint8_t { kTypeNone = 0, kType360K = 1, kType1200K = 2, kType720K = 3, kType1440K = 4 };

struct DriveEntry {
  uint8_t letter = kNoValue;   // 'A' to 'K'
  uint8_t unit = kNoValue;     // physical unit on its adapter, 0 to 3
  uint8_t adapter = kNoValue;  // 0 primary, 1 secondary diskette controller
  uint8_t type = kNoValue;     // DriveType
  bool empty() const { return letter == kNoValue; }
  bool operator==(const DriveEntry&) const = default;
};
using DriveTable = std::array<DriveEntry, 6>;

// The 24 bytes of the table as the formatter's configuration holds them.
std::array<uint8_t, 24> drive_table_bytes(const DriveTable& table);

// 1 when the BIOS model byte says AT class (0xFC or 0xF8), else 0.
int at_class(const Pc& pc);
// A monochrome display: BIOS video mode 7.
bool is_monochrome(const Pc& pc);

// A: and B: from the BIOS (types from CMOS on an AT), then every further removable DOS drive
// that DOS maps onto a diskette unit not yet listed, found by watching which unit DOS asks
// the disk BIOS for; at most six entries.
DriveTable detect_diskettes(Pc& pc);
// The start of a table entered by hand: A:, unit 0, primary, 360K.
DriveTable manual_drive_table();

const char* drive_type_text(uint8_t type);
const char* formats_text(uint8_t type);

// Shows the table and edits it until the user has no more changes.
void review_drive_table(Pc& pc, DriveTable& table);
// On an AT-class machine with an entry on the secondary adapter: asks whether that adapter is
// a CompatiCard.  Returns the flag: 2 for yes, else 0.
int ask_compaticard(Pc& pc, int at_class, const DriveTable& table);

}  // namespace install
