// The formatter's program file and AUTOEXEC.BAT: DSKPOP.COM is read from the source path into
// the image buffer, its configuration header and blocks are filled with the answers, a
// replacement boot sector can be read straight into it, and the copy is written to a command
// directory of the destination drive; the line that starts the formatter can be added to
// AUTOEXEC.BAT.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console.h"
#include "detect.h"
#include "pc/pc.h"

namespace install {

inline constexpr size_t kImageCapacity = 16384;
inline constexpr unsigned kLoadOffset = 0x100;  // a .COM program is loaded at offset 0x100

// Header bytes written by the installer.
inline constexpr size_t kAtClassByte = 11;
inline constexpr size_t kCompletionByte = 12;
inline constexpr size_t kFastVideoByte = 13;
inline constexpr size_t kCompatiCardByte = 14;
inline constexpr size_t kHeaderSize = 15;

// The configuration blocks, in the order of their load addresses in the header (bytes 3 to 10).
enum class Block { colours, drives, hot_key, boot_sector };
inline constexpr std::array<Block, 4> kBlocks{Block::colours, Block::drives, Block::hot_key,
                                              Block::boot_sector};
size_t block_size(Block block);
// The file offset of a block, read from its load address; none when the block does not lie
// wholly inside the image after the header.
std::optional<size_t> block_offset(std::span<const uint8_t> image, Block block);

// Everything the run collects; from at_class on it ends up in the written file.
struct Installation {
  std::span<uint8_t> buffer;      // the image buffer (kImageCapacity bytes of DOS memory)
  size_t length = 0;              // bytes of DSKPOP.COM read into it
  std::string source_path = "A:";
  std::string destination = "C:";  // a drive letter and a colon
  uint8_t at_class = 0;
  std::array<uint8_t, 4> colours{7, 15, 15, 15};
  uint8_t fast_video = 0;
  DriveTable drives;
  uint8_t compaticard = 0;
  HotKey hot_key;
  uint8_t completion_signal = 0;

  std::span<uint8_t> image() const { return buffer.first(length); }
};

// "B:\KIT" gives "B:\KIT\DSKPOP.COM"; "B:" gives "B:DSKPOP.COM".
std::string source_file_name(std::string_view source_path);
// The target file for a command-directory answer: "\UTIL" on C: gives "C:\UTIL\DSKPOP.COM",
// "D:\BIN" gives "D:\BIN\DSKPOP.COM", and an empty answer the root of the destination.
std::string target_file_name(std::string_view destination, std::string_view answer);
// A line that already starts the formatter: it holds "DSKPOP" or "dskpop".
bool starts_formatter(std::string_view line);

// Reads DSKPOP.COM from the source path; a file that cannot be read or installed ends the
// program (status 0) after its screen.
void read_source_image(Pc& pc, Installation& inst);
// Reads sector 0 of a drive into the boot-sector block: 0 when read, else the DOS error.
int read_boot_sector(Pc& pc, Installation& inst, char letter);
// Writes the answers into the header and the blocks.
void patch_image(Installation& inst);
// Asks for the command directory and writes the image there as DSKPOP.COM.
void write_target_image(Pc& pc, Installation& inst);
// Offers the DSKPOP line in AUTOEXEC.BAT and adds it.
void update_autoexec(Pc& pc, const Installation& inst);

}  // namespace install
