// DOS of the simulated PC: logical drives with a current drive and a current directory per
// drive, the device queries for remote and removable drives, files on DOS paths mapped onto
// the drives' host folders, and conventional memory that can run short.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "machine.h"

namespace pc {

class Dos;

// A block of DOS memory; it goes back to DOS when the block is destroyed.  The Dos that
// gave it must outlive it.
class DosMemory {
 public:
  DosMemory(Dos* owner, unsigned paragraphs);
  DosMemory(DosMemory&& other) noexcept;
  DosMemory& operator=(DosMemory&&) = delete;
  ~DosMemory();
  std::span<uint8_t> bytes() { return bytes_; }

 private:
  Dos* owner_;
  unsigned paragraphs_;
  std::vector<uint8_t> bytes_;
};

// An open DOS file.  Binary access through read and write; text-mode access through
// read_line and write_text (CR LF on disk, a Ctrl-Z ends the text).
class DosFile {
 public:
  DosFile() = default;
  // `room` is the space left on the file's drive, shared by its files; null: plenty.
  explicit DosFile(FILE* f, std::shared_ptr<uint64_t> room = nullptr)
      : file_(f), room_(std::move(room)) {}
  explicit operator bool() const { return file_ != nullptr; }

  size_t read(std::span<uint8_t> into);               // bytes read; 0 at the end or on error
  size_t write(std::span<const uint8_t> bytes);       // bytes written
  bool read_line(std::string& line);                  // a whole line, with its '\n' if it had one
  bool write_text(std::string_view text);             // '\n' is written as CR LF
  bool failed() const;                                // a read or write error has happened
  // Flushes the data to the disk and closes the file; false when it did not all get there.
  bool close();

 private:
  struct Closer {
    void operator()(FILE* f) const { fclose(f); }
  };
  std::unique_ptr<FILE, Closer> file_;
  std::shared_ptr<uint64_t> room_;
  bool ended_ = false;
};

enum class OpenMode {
  read,    // existing file, read only
  create,  // read and write; created when absent, emptied when present
};

class Dos {
 public:
  explicit Dos(const Machine& machine);

  uint16_t version() const { return version_; }  // major * 256 + minor

  // Drives are numbered from 0 for A:.
  int drive_count() const;                 // the logical drives DOS reports (at least 5)
  int current_drive() const { return current_; }
  int select_drive(int drive);             // selects it when it exists; returns drive_count()
  const DriveConfig* drive(int drive) const;
  // IOCTL device attributes (bit 0x1000: remote); none for a drive that does not exist.
  std::optional<uint16_t> device_attributes(int drive) const;
  // IOCTL removable-medium query: true for a fixed medium; none when the query fails
  // (no such drive, or a remote drive).
  std::optional<bool> fixed_medium(int drive) const;

  // The current directory of a drive, as "\" or "\UTIL\SUB".
  std::string current_directory(int drive) const;
  bool change_directory(std::string_view dos_path);

  // The host file a DOS path names: an optional "d:", then the path from the root when it
  // starts with a backslash, else from the drive's current directory.  Both "\" and "/"
  // separate names; names match existing host names without regard to case.  None when the
  // drive does not exist, a name holds a character DOS refuses, or ".." leaves the root.
  std::optional<std::filesystem::path> host_path(std::string_view dos_path) const;

  DosFile open(std::string_view dos_path, OpenMode mode) const;
  bool remove(std::string_view dos_path) const;
  bool rename(std::string_view from, std::string_view to) const;
  // Puts a file in the place of another of the same drive in one step, as the host file
  // system renames over a file: the target is never missing.  (DOS itself renames only onto
  // a free name.)
  bool replace(std::string_view from, std::string_view to) const;

  // Allocates paragraphs of 16 bytes; none when not enough memory is free.
  std::optional<DosMemory> allocate(unsigned paragraphs);
  unsigned free_paragraphs() const { return free_paragraphs_; }

 private:
  friend class DosMemory;

  struct Drive {
    DriveConfig config;
    std::vector<std::string> directory;  // current directory, one name per level
    std::shared_ptr<uint64_t> room;      // space left, when the drive has a limit
  };
  bool move_file(std::string_view from, std::string_view to, bool over) const;
  // The drive of a path when it may be changed: it exists and is not write-protected.
  const Drive* writable(std::string_view dos_path) const;
  struct Resolved {
    const Drive* drive;
    std::vector<std::string> names;
  };
  std::optional<Resolved> resolve(std::string_view dos_path) const;
  Drive* find(int drive);
  const Drive* find(int drive) const;

  uint16_t version_;
  std::vector<Drive> drives_;
  int current_;
  unsigned free_paragraphs_;
};

}  // namespace pc
