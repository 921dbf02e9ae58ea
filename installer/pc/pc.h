// The simulated PC that the installer runs on, in place of the video BIOS, the keyboard BIOS
// and interrupt, the clock, CMOS, the disk BIOS and DOS.  Keys come from a front end (a
// terminal, a key script, or a test) only while the program waits for one.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "dos.h"
#include "keyboard.h"
#include "machine.h"
#include "screen.h"

namespace pc {

class Pc;

// Ends the program with a status, from wherever it stands; main catches it.  A key script
// that ends while the program waits for a key ends it with status 3.
struct ProgramEnd {
  int status;
  // Words for the user that must stay readable after the end, where the program's screen
  // does not (the terminal's alternate screen is given back, a script prints screens only
  // when asked): printed on standard output once the screen is gone.
  std::string last_words = {};
};
inline constexpr int kInputEndedStatus = 3;

// Where keys come from and where the bell sounds.
class Frontend {
 public:
  virtual ~Frontend() = default;
  // The program waits for a key: deliver one keystroke with pc.keystroke() (waiting until
  // there is one), or throw ProgramEnd when no more will ever come.
  virtual void next_key(Pc& pc) = 0;
  virtual void beep() {}
  // The program reads the clock (it may be waiting for time to pass).
  virtual void clock_read(const Pc&) {}
  // The program empties the keyboard: keys typed that the front end has not delivered yet
  // go too (on a PC they would already be in the keyboard buffer).
  virtual void drop_type_ahead() {}
};

// A disk BIOS request.  Only what the installer needs: the function, the drive number
// (diskette units below 0x80, fixed disks from 0x80), the sector, and the buffer.
struct DiskRequest {
  uint8_t function = 2;  // 2 = read sectors
  uint8_t drive = 0;
  uint32_t sector = 0;
  std::span<uint8_t> buffer;
};
struct DiskResult {
  uint8_t status = 0;
  bool failed = false;  // the carry flag
};
using DiskHandler = std::function<DiskResult(DiskRequest&)>;
using KeyboardHandler = std::function<void()>;

enum class Clock {
  automatic,  // every read of the tick counter finds it one tick further on
  real_time,  // 18.2 ticks a second
};

class Pc {
 public:
  explicit Pc(const Machine& machine);
  Pc(const Pc&) = delete;
  Pc& operator=(const Pc&) = delete;

  void set_frontend(Frontend* frontend) { frontend_ = frontend; }
  void set_clock(Clock clock);

  // --- video BIOS
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  void teletype(uint8_t ch);  // as Screen::teletype, and BEL sounds the bell

  // --- bell
  void beep();
  int beeps() const { return beeps_; }

  // --- keyboard BIOS
  bool key_available() const { return keyboard_.ready(); }
  uint16_t read_key();  // waits for a key word
  KeyboardBios& keyboard() { return keyboard_; }
  // Waits for the front end to deliver the next keystroke.
  void wait_for_keystroke();
  // Empties the keyboard buffer and drops what the front end holds for it.
  void flush_keys();

  // --- keyboard hardware: each byte of a keystroke raises the keyboard interrupt, whose
  // handler reads it from the data port and must acknowledge and end the interrupt, itself
  // or through the handler it passes the interrupt on to.
  void keystroke(const KeyStroke& bytes);
  KeyboardHandler set_keyboard_vector(KeyboardHandler handler);  // returns the previous one
  uint8_t keyboard_data() const { return data_port_; }           // port 0x60
  void keyboard_acknowledge() { acknowledged_ = true; }          // pulse on port 0x61
  void end_of_interrupt() { interrupt_ended_ = true; }           // 0x20 to port 0x20

  // --- machine facts
  uint8_t model_byte() const { return machine_.model; }
  uint8_t video_mode() const { return machine_.video_mode; }
  uint16_t equipment() const { return machine_.equipment; }
  uint8_t cmos(uint8_t reg) const;
  uint32_t ticks();  // BIOS time-of-day tick count

  // --- disk BIOS and DOS
  DiskHandler set_disk_vector(DiskHandler handler);  // returns the previous one
  Dos& dos() { return dos_; }
  const Dos& dos() const { return dos_; }
  // DOS absolute disk read of one sector into `buffer` (at least 512 bytes): 0 when read,
  // else the DOS error code (1 unknown unit, 2 drive not ready, 8 sector not found).
  int absolute_read(int drive, uint32_t sector, std::span<uint8_t> buffer);

 private:
  DiskResult bios_disk(DiskRequest& request) const;
  std::optional<uint8_t> bios_drive_number(int drive) const;

  Machine machine_;
  Screen screen_;
  KeyboardBios keyboard_;
  Dos dos_;
  Frontend* frontend_ = nullptr;
  KeyboardHandler keyboard_vector_;
  DiskHandler disk_vector_;
  uint8_t data_port_ = 0;
  bool acknowledged_ = false;
  bool interrupt_ended_ = false;
  int beeps_ = 0;
  Clock clock_ = Clock::automatic;
  uint32_t ticks_ = 0;
  int64_t clock_start_ms_ = 0;
};

}  // namespace pc
