#include "machine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>

namespace pc {

namespace fs = std::filesystem;

Machine Machine::standard(const fs::path& folder) {
  const fs::path base = folder.empty() ? fs::current_path() : fs::absolute(folder);
  Machine m;
  DriveConfig a;
  a.letter = 'A';
  a.folder = base / "A";
  a.removable = true;
  a.unit = 0;
  DriveConfig c;
  c.letter = 'C';
  c.folder = base / "C";
  m.drives = {a, c};
  return m;
}

const DriveConfig* Machine::drive(char letter) const {
  for (const DriveConfig& d : drives)
    if (d.letter == letter) return &d;
  return nullptr;
}

namespace {

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// A line without its comment: from a ';' or '#' that starts the line or follows a blank.
std::string_view without_comment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i)
    if ((line[i] == ';' || line[i] == '#') &&
        (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
      return line.substr(0, i);
  return line;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Reads one machine.ini; every fault is a MachineError with "file:line: problem".
class MachineReader {
 public:
  explicit MachineReader(const fs::path& file)
      : file_(file), base_(fs::absolute(file).parent_path()) {}

  Machine read() {
    std::ifstream in(file_);
    if (!in) throw MachineError(file_.string() + ": cannot be read");
    std::string line;
    while (std::getline(in, line)) {
      ++line_no_;
      std::string text = trim(without_comment(line));
      if (text.empty() || text[0] == ';' || text[0] == '#') continue;
      if (text[0] == '[') {
        section(text);
        continue;
      }
      size_t eq = text.find('=');
      if (eq == std::string::npos) fail("expected 'key = value' or a [drive] section");
      std::string key = lower(trim(text.substr(0, eq)));
      std::string value = trim(text.substr(eq + 1));
      if (value.empty()) fail("no value for '" + key + "'");
      if (drive_)
        drive_setting(key, value);
      else
        machine_setting(key, value);
    }
    if (m_.drives.empty()) m_.drives = Machine::standard(base_).drives;
    // A drive is removable unless said otherwise when DOS reaches it through a diskette unit.
    for (DriveConfig& d : m_.drives)
      if (!removable_given_[d.letter - 'A']) d.removable = d.unit.has_value();
    if (!current_given_ && !m_.drive(m_.current_drive)) m_.current_drive = m_.drives.front().letter;
    if (!m_.drive(m_.current_drive))
      throw MachineError(file_.string() + ": the current drive " + m_.current_drive +
                         ": is not described");
    return m_;
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw MachineError(file_.string() + ":" + std::to_string(line_no_) + ": " + problem);
  }

  void section(const std::string& text) {
    std::string name = trim(std::string_view(text).substr(1));
    if (name.empty() || name.back() != ']') fail("a section is written [A:]");
    name = trim(name.substr(0, name.size() - 1));
    if (!name.empty() && name.back() == ':') name.pop_back();
    if (name.size() != 1 || !std::isalpha(static_cast<unsigned char>(name[0])))
      fail("'" + name + "' is not a drive letter");
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (m_.drive(letter)) fail(std::string("drive ") + letter + ": is described twice");
    DriveConfig d;
    d.letter = letter;
    d.folder = base_ / std::string(1, letter);
    m_.drives.push_back(d);
    drive_ = true;
  }

  unsigned number(const std::string& key, const std::string& value, unsigned max) const {
    std::string_view digits = value;
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      digits.remove_prefix(2);
      base = 16;
    }
    unsigned n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n, base);
    if (ec != std::errc() || end != digits.data() + digits.size() || n > max)
      fail("'" + value + "' is not a valid " + key + " (a number from 0 to " + std::to_string(max) +
           ", 0x for hexadecimal)");
    return n;
  }

  bool yes_no(const std::string& key, const std::string& value) const {
    std::string v = lower(value);
    if (v == "yes" || v == "1" || v == "true") return true;
    if (v == "no" || v == "0" || v == "false") return false;
    fail("'" + value + "' for " + key + " must be yes or no");
  }

  void machine_setting(const std::string& key, const std::string& value) {
    if (key == "model") {
      m_.model = static_cast<uint8_t>(number(key, value, 0xFF));
    } else if (key == "video") {
      m_.video_mode = static_cast<uint8_t>(number(key, value, 0xFF));
    } else if (key == "equipment") {
      m_.equipment = static_cast<uint16_t>(number(key, value, 0xFFFF));
    } else if (key == "cmos") {
      m_.cmos_diskettes = static_cast<uint8_t>(number(key, value, 0xFF));
    } else if (key == "memory") {
      m_.memory_kb = number(key, value, 640);
    } else if (key == "dos") {
      dos_version(value);
    } else if (key == "current") {
      std::string v = value;
      if (v.size() == 2 && v[1] == ':') v.pop_back();
      if (v.size() != 1 || !std::isalpha(static_cast<unsigned char>(v[0])))
        fail("'" + value + "' for current is not a drive letter");
      m_.current_drive = static_cast<char>(std::toupper(static_cast<unsigned char>(v[0])));
      current_given_ = true;
    } else {
      fail("unknown setting '" + key +
           "' (known: model, video, equipment, cmos, dos, memory, current; drive settings "
           "belong under a [drive] section)");
    }
  }

  // "3.30" is major 3, minor 30; "3.1" and "3.10" are both 3.10, as DOS numbers them.
  void dos_version(const std::string& value) {
    size_t dot = value.find('.');
    std::string major = value.substr(0, dot);
    std::string minor = dot == std::string::npos ? "0" : value.substr(dot + 1);
    bool digits = !major.empty() && !minor.empty() && minor.size() <= 2 && major.size() <= 2 &&
                  std::all_of(major.begin(), major.end(), ::isdigit) &&
                  std::all_of(minor.begin(), minor.end(), ::isdigit);
    if (!digits || std::stoi(major) < 2) fail("'" + value + "' is not a DOS version such as 3.30");
    m_.dos_major = static_cast<uint8_t>(std::stoi(major));
    m_.dos_minor = static_cast<uint8_t>(std::stoi(minor) * (minor.size() == 1 ? 10 : 1));
  }

  void drive_setting(const std::string& key, const std::string& value) {
    DriveConfig& d = m_.drives.back();
    if (key == "folder") {
      d.folder = base_ / value;
    } else if (key == "removable") {
      d.removable = yes_no(key, value);
      removable_given_[d.letter - 'A'] = true;
    } else if (key == "remote") {
      d.remote = yes_no(key, value);
    } else if (key == "unit") {
      d.unit = static_cast<uint8_t>(number(key, value, 3));
    } else if (key == "adapter") {
      std::string v = lower(value);
      if (v == "primary" || v == "0")
        d.adapter = 0;
      else if (v == "secondary" || v == "1")
        d.adapter = 1;
      else
        fail("'" + value + "' for adapter must be primary or secondary");
    } else if (key == "readonly") {
      d.read_only = yes_no(key, value);
    } else if (key == "free") {
      d.free_bytes = number(key, value, 0xFFFFFFFFu);
    } else if (key == "image") {
      d.image = base_ / value;
      if (!fs::is_regular_file(d.image)) fail("the disk image '" + value + "' does not exist");
    } else {
      fail("unknown drive setting '" + key +
           "' (known: folder, removable, remote, unit, adapter, image, readonly, free)");
    }
  }

  fs::path file_;
  fs::path base_;
  Machine m_;
  bool drive_ = false;
  int line_no_ = 0;
  bool current_given_ = false;
  bool removable_given_[26] = {};
};

}  // namespace

Machine read_machine_file(const fs::path& file) { return MachineReader(file).read(); }

Machine load_machine(const fs::path& dir) {
  fs::path file = dir / "machine.ini";
  if (fs::exists(file)) return read_machine_file(file);
  return Machine::standard(dir);
}

}  // namespace pc
