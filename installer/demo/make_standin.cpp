// Makes the files the installer's demo and tests work on:
//
//   make_standin DSKPOP.COM       a stand-in for the formatter's program file: the
//                                 configuration header and blocks where the installer looks
//                                 for them, and a tiny .COM program that only says it is a
//                                 stand-in.  It is not a formatter.
//   make_standin --disk IMAGE     a one-sector disk image whose boot sector says where it
//                                 came from, for a drive's replacement boot sector.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Where the stand-in keeps its blocks (file offsets; load addresses are 0x100 higher).
constexpr size_t kCode = 0x0F;
constexpr size_t kColours = 0x80;
constexpr size_t kDrives = 0x90;
constexpr size_t kHotKey = 0xB0;
constexpr size_t kBoot = 0x200;
constexpr size_t kSize = 0x400;

void put_word(std::vector<uint8_t>& b, size_t at, unsigned value) {
  b[at] = static_cast<uint8_t>(value & 0xFF);
  b[at + 1] = static_cast<uint8_t>(value >> 8);
}

void put_text(std::vector<uint8_t>& b, size_t at, const char* text) {
  std::memcpy(b.data() + at, text, std::strlen(text));
}

// A boot sector with a jump, an OEM name, a text and the 55 AA signature.
void put_boot_sector(std::vector<uint8_t>& b, size_t at, const char* oem, const char* text) {
  b[at] = 0xEB;
  b[at + 1] = 0x3C;
  b[at + 2] = 0x90;
  put_text(b, at + 3, oem);
  put_text(b, at + 0x40, text);
  b[at + 510] = 0x55;
  b[at + 511] = 0xAA;
}

std::vector<uint8_t> standin_program() {
  std::vector<uint8_t> b(kSize, 0);
  b[0] = 0xE9;  // jmp to the code after the header
  put_word(b, 1, kCode - 3);
  put_word(b, 3, kColours + 0x100);
  put_word(b, 5, kDrives + 0x100);
  put_word(b, 7, kHotKey + 0x100);
  put_word(b, 9, kBoot + 0x100);
  // bytes 11 to 14 (machine class, completion signal, fast video, CompatiCard) stay 0

  static const char kMessage[] =
      "This is a stand-in for DSKPOP.COM, made for the installer's demo and tests.\r\n"
      "It is not a diskette formatter and does nothing else.\r\n$";
  const size_t message = 0xC0;  // after the hot-key block, before the boot sector
  const uint8_t code[] = {0xB4, 0x09,                                              // mov ah,9
                          0xBA, static_cast<uint8_t>((message + 0x100) & 0xFF),     // mov dx,
                          static_cast<uint8_t>((message + 0x100) >> 8),             //   message
                          0xCD, 0x21,                                              // int 21h
                          0xC3};                                                   // ret
  std::memcpy(b.data() + kCode, code, sizeof code);
  put_text(b, message, kMessage);

  put_text(b, kColours - 8, "COLOURS:");
  const uint8_t colours[] = {7, 15, 15, 15};
  std::memcpy(b.data() + kColours, colours, sizeof colours);
  put_text(b, kDrives - 8, "DRIVES: ");
  std::memset(b.data() + kDrives, 0xFF, 24);
  b[kDrives] = 'A';
  b[kDrives + 1] = 0;
  b[kDrives + 2] = 0;
  b[kDrives + 3] = 1;
  put_text(b, kHotKey - 8, "HOT KEY:");
  b[kHotKey] = 0x08;      // Alt
  b[kHotKey + 1] = 0x20;  // D
  put_text(b, kBoot - 16, "BOOT SECTOR:    ");
  put_boot_sector(b, kBoot, "STANDIN ", "Default boot sector of the DSKPOP.COM stand-in.");
  return b;
}

std::vector<uint8_t> disk_image() {
  std::vector<uint8_t> b(512, 0);
  put_boot_sector(b, 0, "DEMODISK", "Boot sector read from the demo's disk image.");
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  bool disk = argc == 3 && std::strcmp(argv[1], "--disk") == 0;
  if (argc != 2 && !disk) {
    std::fprintf(stderr, "usage: make_standin DSKPOP.COM | make_standin --disk IMAGE\n");
    return 2;
  }
  const char* name = argv[argc - 1];
  std::vector<uint8_t> bytes = disk ? disk_image() : standin_program();
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_standin: cannot write %s\n", name);
    return 1;
  }
  return 0;
}
