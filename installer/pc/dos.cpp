#include "dos.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <unistd.h>

namespace pc {

namespace fs = std::filesystem;

namespace {

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

bool valid_name(const std::string& name) {
  for (unsigned char c : name)
    if (c < 0x20 || std::strchr("\"*:<>?|", c)) return false;
  return true;
}

// The entry of `dir` whose name equals `name` without regard to case, or the name in upper
// case (as DOS would create it) when there is none.
fs::path host_name(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  std::string wanted = upper(name);
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string found = it->path().filename().string();
    if (upper(found) == wanted) return dir / found;
  }
  return dir / wanted;
}

}  // namespace

// --- memory

DosMemory::DosMemory(Dos* owner, unsigned paragraphs)
    : owner_(owner), paragraphs_(paragraphs), bytes_(size_t{paragraphs} * 16) {}

DosMemory::DosMemory(DosMemory&& other) noexcept
    : owner_(other.owner_), paragraphs_(other.paragraphs_), bytes_(std::move(other.bytes_)) {
  other.owner_ = nullptr;
}

DosMemory::~DosMemory() {
  if (owner_) owner_->free_paragraphs_ += paragraphs_;
}

std::optional<DosMemory> Dos::allocate(unsigned paragraphs) {
  if (paragraphs > free_paragraphs_) return std::nullopt;
  free_paragraphs_ -= paragraphs;
  return std::optional<DosMemory>(std::in_place, this, paragraphs);
}

// --- files

size_t DosFile::read(std::span<uint8_t> into) {
  if (!file_) return 0;
  return fread(into.data(), 1, into.size(), file_.get());
}

size_t DosFile::write(std::span<const uint8_t> bytes) {
  if (!file_) return 0;
  size_t n = bytes.size();
  if (room_ && *room_ < n) n = static_cast<size_t>(*room_);  // the disk is full
  n = fwrite(bytes.data(), 1, n, file_.get());
  if (room_) *room_ -= n;
  return n;
}

bool DosFile::read_line(std::string& line) {
  line.clear();
  if (!file_ || ended_) return false;
  for (int c; (c = fgetc(file_.get())) != EOF;) {
    if (c == 0x1A) {
      ended_ = true;
      break;
    }
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line += '\n';
      return true;
    }
    line += static_cast<char>(c);
  }
  return !line.empty();
}

bool DosFile::write_text(std::string_view text) {
  std::string disk;
  for (char c : text) {
    if (c == '\n') disk += '\r';
    disk += c;
  }
  return write(std::span(reinterpret_cast<const uint8_t*>(disk.data()), disk.size())) == disk.size();
}

bool DosFile::failed() const { return file_ && ferror(file_.get()); }

bool DosFile::close() {
  if (!file_) return false;
  FILE* f = file_.release();
  bool ok = fflush(f) == 0 && !ferror(f) && fsync(fileno(f)) == 0;
  return fclose(f) == 0 && ok;
}

// --- drives

Dos::Dos(const Machine& machine)
    : version_(static_cast<uint16_t>(machine.dos_major << 8 | machine.dos_minor)),
      current_(machine.current_drive - 'A'),
      free_paragraphs_(machine.memory_kb * 64) {
  for (const DriveConfig& d : machine.drives)
    drives_.push_back(Drive{d, {}, d.free_bytes ? std::make_shared<uint64_t>(*d.free_bytes) : nullptr});
}

Dos::Drive* Dos::find(int drive) {
  for (Drive& d : drives_)
    if (d.config.letter - 'A' == drive) return &d;
  return nullptr;
}

const Dos::Drive* Dos::find(int drive) const { return const_cast<Dos*>(this)->find(drive); }

int Dos::drive_count() const {
  int count = 5;
  for (const Drive& d : drives_) count = std::max(count, d.config.letter - 'A' + 1);
  return count;
}

int Dos::select_drive(int drive) {
  if (find(drive)) current_ = drive;
  return drive_count();
}

const DriveConfig* Dos::drive(int drive) const {
  const Drive* d = find(drive);
  return d ? &d->config : nullptr;
}

std::optional<uint16_t> Dos::device_attributes(int drive) const {
  const Drive* d = find(drive);
  if (!d) return std::nullopt;
  return d->config.remote ? uint16_t{0x1000} : uint16_t{0};
}

std::optional<bool> Dos::fixed_medium(int drive) const {
  const Drive* d = find(drive);
  if (!d || d->config.remote) return std::nullopt;
  return !d->config.removable;
}

std::string Dos::current_directory(int drive) const {
  const Drive* d = find(drive);
  std::string text = "\\";
  if (!d) return text;
  for (size_t i = 0; i < d->directory.size(); ++i) text += (i ? "\\" : "") + d->directory[i];
  return text;
}

std::optional<Dos::Resolved> Dos::resolve(std::string_view path) const {
  int drive = current_;
  if (path.size() >= 2 && path[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(path[0]))) return std::nullopt;
    drive = std::toupper(static_cast<unsigned char>(path[0])) - 'A';
    path.remove_prefix(2);
  }
  const Drive* d = find(drive);
  if (!d) return std::nullopt;
  Resolved r{d, {}};
  if (path.empty() || (path[0] != '\\' && path[0] != '/')) r.names = d->directory;
  while (!path.empty()) {
    size_t cut = path.find_first_of("\\/");
    std::string name(path.substr(0, cut));
    path.remove_prefix(cut == std::string_view::npos ? path.size() : cut + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (r.names.empty()) return std::nullopt;
      r.names.pop_back();
      continue;
    }
    if (!valid_name(name)) return std::nullopt;
    r.names.push_back(upper(name));
  }
  return r;
}

std::optional<fs::path> Dos::host_path(std::string_view dos_path) const {
  std::optional<Resolved> r = resolve(dos_path);
  if (!r) return std::nullopt;
  fs::path p = r->drive->config.folder;
  for (const std::string& name : r->names) p = host_name(p, name);
  return p;
}

bool Dos::change_directory(std::string_view dos_path) {
  std::optional<Resolved> r = resolve(dos_path);
  std::optional<fs::path> p = host_path(dos_path);
  std::error_code ec;
  if (!r || !p || !fs::is_directory(*p, ec)) return false;
  find(r->drive->config.letter - 'A')->directory = r->names;
  return true;
}

const Dos::Drive* Dos::writable(std::string_view dos_path) const {
  std::optional<Resolved> r = resolve(dos_path);
  return r && !r->drive->config.read_only ? r->drive : nullptr;
}

DosFile Dos::open(std::string_view dos_path, OpenMode mode) const {
  std::optional<fs::path> p = host_path(dos_path);
  std::error_code ec;
  if (!p || fs::is_directory(*p, ec)) return DosFile();
  if (mode == OpenMode::read) return DosFile(fopen(p->c_str(), "rb"));
  const Drive* drive = writable(dos_path);
  if (!drive) return DosFile();
  return DosFile(fopen(p->c_str(), "w+b"), drive->room);
}

bool Dos::remove(std::string_view dos_path) const {
  std::optional<fs::path> p = host_path(dos_path);
  std::error_code ec;
  return p && writable(dos_path) && fs::is_regular_file(*p, ec) && fs::remove(*p, ec);
}

// Renames a file within its drive: onto a free name only (as DOS does), or over an existing
// file in one step (as the host file system does).
bool Dos::move_file(std::string_view from, std::string_view to, bool over) const {
  std::optional<fs::path> a = host_path(from);
  std::optional<fs::path> b = host_path(to);
  std::error_code ec;
  if (!a || !b || !writable(from) || resolve(from)->drive != resolve(to)->drive) return false;
  if (!fs::is_regular_file(*a, ec) || fs::is_directory(*b, ec)) return false;
  if (!over && fs::exists(*b, ec)) return false;
  fs::rename(*a, *b, ec);
  return !ec;
}

bool Dos::rename(std::string_view from, std::string_view to) const {
  return move_file(from, to, false);
}

bool Dos::replace(std::string_view from, std::string_view to) const {
  return move_file(from, to, true);
}

}  // namespace pc
