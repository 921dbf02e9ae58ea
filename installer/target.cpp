#include "target.h"

#include <algorithm>
#include <vector>

namespace install {

namespace {

constexpr std::string_view kProgramName = "DSKPOP.COM";
constexpr std::string_view kCommandLine = "DSKPOP S\n";

uint16_t word_at(std::span<const uint8_t> image, size_t offset) {
  return static_cast<uint16_t>(image[offset] | image[offset + 1] << 8);
}

[[noreturn]] void end_program(int status) { throw pc::ProgramEnd{status}; }

// The ending of every file error that returns to DOS: a key, a clear screen, status 0.
[[noreturn]] void key_then_dos(Pc& pc) {
  key_read(pc);
  con_clear(pc);
  con_goto(pc, 0, 0);
  end_program(0);
}

[[noreturn]] void file_problem(Pc& pc, const std::string& drive) {
  show_screen(pc, 9, drive, 0);
  key_then_dos(pc);
}

// A DSKPOP.COM that cannot be installed safely is refused before any question is asked.
[[noreturn]] void refuse_image(Pc& pc, const std::string& file, std::string_view reason) {
  msg_print(pc, "\n\n%aThe file %s cannot be installed.%a\n", kYellow, file, kNormal);
  msg_print(pc, reason);
  msg_print(pc, "\n\nPress any key to return to DOS - ");
  key_then_dos(pc);
}

// The folder part of a DOS path, up to its last backslash or drive colon.
std::string_view folder_of(std::string_view path) {
  size_t end = path.find_last_of("\\:");
  return end == std::string_view::npos ? std::string_view() : path.substr(0, end + 1);
}

// Writes a complete new file beside `target` and then puts it in the target's place in one
// step, so that the target is never missing or half-written.  False when the target cannot
// be created or replaced (the new file cannot be made, or something that is not a file
// holds the target's name); a failed write ends the program after screen 9.
bool write_whole_file(Pc& pc, const std::string& temp, const std::string& target,
                      std::span<const uint8_t> bytes, const std::string& drive) {
  pc::DosFile file = pc.dos().open(temp, pc::OpenMode::create);
  if (!file) return false;
  bool written = file.write(bytes) == bytes.size();
  if (!file.close() || !written) {
    pc.dos().remove(temp);
    file_problem(pc, drive);
  }
  if (!pc.dos().replace(temp, target)) {
    pc.dos().remove(temp);
    return false;
  }
  return true;
}

std::span<const uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Text as a text-mode file holds it: CR LF line ends.
std::string disk_text(std::string_view text) {
  std::string disk;
  disk.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') disk += '\r';
    disk += c;
  }
  return disk;
}

}  // namespace

size_t block_size(Block block) {
  switch (block) {
    case Block::colours: return 4;
    case Block::drives: return 24;
    case Block::hot_key: return 2;
    case Block::boot_sector: return 512;
  }
  return 0;
}

std::optional<size_t> block_offset(std::span<const uint8_t> image, Block block) {
  if (image.size() < kHeaderSize) return std::nullopt;
  size_t address = word_at(image, 3 + 2 * static_cast<size_t>(block));
  if (address < kLoadOffset + kHeaderSize) return std::nullopt;
  size_t offset = address - kLoadOffset;
  if (offset + block_size(block) > image.size()) return std::nullopt;
  return offset;
}

std::string source_file_name(std::string_view source_path) {
  std::string name(source_path);
  if (!name.empty() && name.back() != ':' && name.back() != '\\') name += '\\';
  return name + std::string(kProgramName);
}

std::string target_file_name(std::string_view destination, std::string_view answer) {
  std::string name;
  if (answer.empty()) return std::string(destination) + "\\" + std::string(kProgramName);
  if (answer.size() < 2 || answer[1] != ':') name = destination;
  name += answer;
  if (name.back() != '\\') name += '\\';
  return name + std::string(kProgramName);
}

bool starts_formatter(std::string_view line) {
  return line.find("DSKPOP") != std::string_view::npos ||
         line.find("dskpop") != std::string_view::npos;
}

void read_source_image(Pc& pc, Installation& inst) {
  std::string file_name = source_file_name(inst.source_path);
  pc::DosFile file = pc.dos().open(file_name, pc::OpenMode::read);
  if (!file) {
    show_screen(pc, 10, inst.source_path, 7);
    key_then_dos(pc);
  }
  inst.length = file.read(inst.buffer);
  if (file.failed()) {
    file.close();
    show_screen(pc, 10, inst.source_path, 7);
    key_then_dos(pc);
  }
  // The image is written back whole: a longer file would lose its end.
  uint8_t more;
  bool too_long = file.read(std::span(&more, 1)) != 0;
  file.close();
  if (too_long)
    refuse_image(pc, file_name, "It is longer than 16384 bytes, so it is not a DSKPOP.COM that this\n"
                                "program can install.");
  for (Block block : kBlocks)
    if (!block_offset(inst.image(), block))
      refuse_image(pc, file_name, "Its configuration header points outside the file: it is damaged\n"
                                  "or it is not DSKPOP.COM.");
}

int read_boot_sector(Pc& pc, Installation& inst, char letter) {
  std::span<uint8_t> block = inst.image().subspan(*block_offset(inst.image(), Block::boot_sector),
                                                  block_size(Block::boot_sector));
  // Read into a sector of its own: a read that fails part way leaves the image as it was.
  std::vector<uint8_t> sector(block.size());
  int error = pc.absolute_read(letter - 'A', 0, sector);
  if (error == 0) std::copy(sector.begin(), sector.end(), block.begin());
  return error;
}

void patch_image(Installation& inst) {
  std::span<uint8_t> image = inst.image();
  auto put = [&](Block block, std::span<const uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + *block_offset(image, block));
  };
  put(Block::colours, inst.colours);
  put(Block::drives, drive_table_bytes(inst.drives));
  const std::array<uint8_t, 2> hot_key{inst.hot_key.shift_mask, inst.hot_key.scan};
  put(Block::hot_key, hot_key);
  image[kAtClassByte] = inst.at_class;
  image[kCompletionByte] = inst.completion_signal;
  image[kFastVideoByte] = inst.fast_video;
  image[kCompatiCardByte] = inst.compaticard;
}

void write_target_image(Pc& pc, Installation& inst) {
  for (;;) {
    show_screen(pc, 11, kBright, kNormal);
    std::string answer;
    int length = line_input(pc, answer, 60, true);
    msg_print(pc, "\n");
    if (length < 0) end_program(1);
    std::string target = target_file_name(inst.destination, answer);
    std::string temp = std::string(folder_of(target)) + "DSKPOP.$$$";
    if (write_whole_file(pc, temp, target, inst.image(), inst.destination)) {
      msg_print(pc, "\nCopied to %s\n", target);
      wait_any_key(pc);
      return;
    }
    show_screen(pc, 12, kBright, kNormal);
    if (!ask_yes_no(pc)) end_program(1);
  }
}

void update_autoexec(Pc& pc, const Installation& inst) {
  msg_print(pc, "%aDo you want to insert a DSKPOP command in your AUTOEXEC.BAT file? (Y or N)%a",
            kBright, kNormal);
  if (!ask_yes_no(pc)) return;
  const std::string autoexec = inst.destination + "\\AUTOEXEC.BAT";
  const std::string temp = inst.destination + "\\TEMP$$$.SYS";

  std::string text;  // the new AUTOEXEC.BAT, as its lines are read
  pc::DosFile old = pc.dos().open(autoexec, pc::OpenMode::read);
  if (old) {
    // Lines are read whole, however long, and searched whole.
    for (std::string line; old.read_line(line);) {
      if (starts_formatter(line)) {
        old.close();
        show_screen(pc, 3, kBright, kNormal);
        int key = key_read(pc);
        if ((key & 0xFF) == kEscKey) {
          con_clear(pc);
          con_goto(pc, 0, 0);
          end_program(0);
        }
        return;
      }
      text += line;
      if (line.back() != '\n') text += '\n';
    }
    if (old.failed()) file_problem(pc, inst.destination);
    old.close();
  }
  text += kCommandLine;
  if (!write_whole_file(pc, temp, autoexec, bytes_of(disk_text(text)), inst.destination))
    file_problem(pc, inst.destination);
  msg_print(pc, "\n%s installed.\n", autoexec);
  wait_any_key(pc);
}

}  // namespace install
