#include "pc.h"

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace pc {

namespace {

int64_t now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

constexpr size_t kSectorSize = 512;

}  // namespace

Pc::Pc(const Machine& machine) : machine_(machine), dos_(machine) {
  keyboard_vector_ = [this] {
    keyboard_.interrupt(data_port_);
    keyboard_acknowledge();
    end_of_interrupt();
  };
  disk_vector_ = [this](DiskRequest& request) { return bios_disk(request); };
}

void Pc::set_clock(Clock clock) {
  clock_ = clock;
  clock_start_ms_ = now_ms();
}

void Pc::teletype(uint8_t ch) {
  if (ch == 7)
    beep();
  else
    screen_.teletype(ch);
}

void Pc::beep() {
  ++beeps_;
  if (frontend_) frontend_->beep();
}

void Pc::wait_for_keystroke() {
  if (!frontend_) throw ProgramEnd{kInputEndedStatus};
  frontend_->next_key(*this);
}

void Pc::flush_keys() {
  while (keyboard_.ready()) keyboard_.take();
  if (frontend_) frontend_->drop_type_ahead();
}

uint16_t Pc::read_key() {
  while (!keyboard_.ready()) wait_for_keystroke();
  return keyboard_.take();
}

void Pc::keystroke(const KeyStroke& bytes) {
  for (uint8_t b : bytes) {
    data_port_ = b;
    interrupt_ended_ = false;
    KeyboardHandler handler = keyboard_vector_;  // the handler may change the vector
    handler();
    // A handler that never ends the interrupt would leave the keyboard dead on a PC.
    if (!interrupt_ended_) throw std::logic_error("keyboard interrupt handler did not end the interrupt");
  }
}

KeyboardHandler Pc::set_keyboard_vector(KeyboardHandler handler) {
  std::swap(handler, keyboard_vector_);
  return handler;
}

uint8_t Pc::cmos(uint8_t reg) const { return reg == 0x10 ? machine_.cmos_diskettes : 0; }

uint32_t Pc::ticks() {
  if (frontend_) frontend_->clock_read(*this);
  if (clock_ == Clock::automatic) return ticks_++;
  // 1193180 / 65536 ticks a second.
  return static_cast<uint32_t>((now_ms() - clock_start_ms_) * 1193180 / 65536 / 1000);
}

DiskHandler Pc::set_disk_vector(DiskHandler handler) {
  std::swap(handler, disk_vector_);
  return handler;
}

// The drive number DOS hands the disk BIOS for a drive: the diskette unit (units of the
// secondary adapter counted from 4), or 0x80 on for the fixed disks in drive order.  Remote
// drives and drives without a unit that are not fixed (RAM disks) never reach the disk BIOS.
std::optional<uint8_t> Pc::bios_drive_number(int drive) const {
  const DriveConfig* d = dos_.drive(drive);
  if (!d || d->remote) return std::nullopt;
  if (d->unit) return static_cast<uint8_t>(*d->unit | d->adapter << 2);
  if (d->removable) return std::nullopt;
  uint8_t fixed = 0x80;
  for (const DriveConfig& other : machine_.drives) {
    if (other.letter == d->letter) return fixed;
    if (!other.remote && !other.unit && !other.removable) ++fixed;
  }
  return std::nullopt;
}

int Pc::absolute_read(int drive, uint32_t sector, std::span<uint8_t> buffer) {
  if (!dos_.drive(drive)) return 1;
  if (buffer.size() < kSectorSize) return 8;
  std::optional<uint8_t> number = bios_drive_number(drive);
  if (!number) return 2;
  DiskRequest request{2, *number, sector, buffer.first(kSectorSize)};
  DiskHandler handler = disk_vector_;
  DiskResult r = handler(request);
  if (!r.failed) return 0;
  return r.status == 0x04 ? 8 : 2;
}

// The disk BIOS reads sectors from the disk image of the drive that the number stands for.
DiskResult Pc::bios_disk(DiskRequest& request) const {
  if (request.function != 2) return {};
  for (const DriveConfig& d : machine_.drives) {
    int letter = d.letter - 'A';
    if (d.image.empty() || bios_drive_number(letter) != request.drive) continue;
    std::ifstream image(d.image, std::ios::binary);
    image.seekg(static_cast<std::streamoff>(request.sector * kSectorSize));
    image.read(reinterpret_cast<char*>(request.buffer.data()), kSectorSize);
    if (image.gcount() != static_cast<std::streamsize>(kSectorSize)) return {0x04, true};
    return {};
  }
  return {0x80, true};  // time-out: no diskette in the drive
}

}  // namespace pc
