// The description of the simulated machine: BIOS facts, DOS version and memory, and the DOS
// drives with the host folders they live on.  Read from machine.ini, or the standard machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pc {

struct DriveConfig {
  char letter = 'A';
  std::filesystem::path folder;  // host folder holding the drive's root directory
  bool removable = false;
  bool remote = false;
  std::optional<uint8_t> unit;   // diskette unit DOS asks the disk BIOS for (0-3)
  uint8_t adapter = 0;           // 0 = primary diskette controller, 1 = secondary
  std::filesystem::path image;   // disk image holding the drive's sectors, if any
  bool read_only = false;        // write-protected: nothing can be created, changed or removed
  std::optional<uint32_t> free_bytes;  // room left for data written in this run; none: plenty
};

struct Machine {
  uint8_t model = 0xFC;           // BIOS model byte at F000:FFFE
  uint8_t video_mode = 3;         // BIOS byte 40:49
  uint16_t equipment = 0x0021;    // BIOS equipment word: one diskette drive, 80x25 colour
  uint8_t cmos_diskettes = 0x40;  // CMOS register 0x10: A: 1.44M, no B:
  uint8_t dos_major = 3;
  uint8_t dos_minor = 30;
  unsigned memory_kb = 512;       // free DOS memory
  char current_drive = 'C';
  std::vector<DriveConfig> drives;

  // The standard machine: an AT with a colour display, DOS 3.30, A: a 1.44M diskette drive
  // (unit 0, primary adapter) on folder A and C: a fixed disk on folder C, both in `folder`.
  static Machine standard(const std::filesystem::path& folder);
  const DriveConfig* drive(char letter) const;
};

// A machine description that cannot be used; the text names the file, the line and the fault.
struct MachineError : std::runtime_error {
  explicit MachineError(const std::string& text) : std::runtime_error(text) {}
};

// Reads a machine description; folders and images are relative to the file's folder.
Machine read_machine_file(const std::filesystem::path& file);
// machine.ini in `dir` when it exists, else the standard machine on `dir`.
Machine load_machine(const std::filesystem::path& dir);

}  // namespace pc
