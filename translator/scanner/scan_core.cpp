#include "scan_core.h"
#include "large_pages.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace scanner {

SourceReader::~SourceReader() {
  if (owned_ && file_) fclose(file_);
}

bool SourceReader::fill() {
  pos_ = 0;
  len_ = fread(block_.data(), 1, block_.size(), file_);
  return len_ > 0;
}

// How many of the n bytes at p come before the first carriage return, NUL or Ctrl-Z.  Eight
// bytes are looked at together: a byte equal to one of the three makes its word, xored with
// that byte repeated, hold a zero byte, which the usual bit test finds.
static size_t plain_run(const char* p, size_t n) {
  constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto has_zero = [&](uint64_t v) { return (v - ones) & ~v & highs; };
  size_t k = 0;
  for (; k + 8 <= n; k += 8) {
    uint64_t v;
    memcpy(&v, p + k, 8);
    if (has_zero(v) | has_zero(v ^ (ones * '\r')) | has_zero(v ^ (ones * 0x1A))) break;
  }
  while (k < n && p[k] != '\r' && p[k] != 0 && p[k] != 0x1A) ++k;
  return k;
}

// DOS text: CR LF reads as LF, and a NUL or Ctrl-Z ends the file.
size_t SourceReader::read(char* buf, size_t max) {
  size_t n = 0;
  while (n < max && !ended_) {
    if (pos_ == len_ && !fill()) {
      ended_ = true;
      break;
    }
    // Plain characters go over in one run, up to the first that needs a look of its own.
    const char* src = block_.data() + pos_;
    const size_t run = std::min(len_ - pos_, max - n);
    size_t k = plain_run(src, run);
    if (k > 0) {
      memcpy(buf + n, src, k);
      n += k;
      pos_ += k;
      continue;
    }
    char c = block_[pos_++];
    if (c == 0 || c == 0x1A) {
      ended_ = true;
      break;
    }
    if (c == '\r' && (pos_ < len_ || fill()) && block_[pos_] == '\n') {
      ++pos_;
      c = '\n';
    }
    buf[n++] = c;
  }
  return n;
}

std::string lower_case(std::string_view text) {
  std::string s(text);
  lower_in_place(s);
  return s;
}

// Each byte in lower case: letters lowered, every other byte as it is.
static constexpr struct LowerCase {
  char map[256] = {};
  constexpr LowerCase() {
    for (int c = 0; c < 256; ++c) map[c] = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  char operator[](char c) const { return map[static_cast<unsigned char>(c)]; }
} kLowerCase{};

void lower_in_place(std::string& text) {
  for (char& c : text) c = kLowerCase[c];
}

std::string upper_case(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string format_text(const char* fmt, va_list ap) {
  va_list copy;
  va_copy(copy, ap);
  int n = vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  std::string text(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0) vsnprintf(text.data(), text.size() + 1, fmt, ap);
  return text;
}

ReservedTable::ReservedTable(const ReservedWord* table, size_t entries) : table_(table) {
  std::fill(std::begin(entry_), std::end(entry_), int16_t{-1});
  for (size_t i = 0; i < entries; ++i) {
    std::string_view w = table[i].word;
    if (w.empty() || table[i].token == 0) continue;
    longest_ = std::max(longest_, w.size());
    unsigned h = slot(w);
    while (entry_[h] >= 0) h = (h + 1) & 255u;
    entry_[h] = static_cast<int16_t>(i);
    length_[h] = static_cast<uint8_t>(w.size());
  }
}

std::string token_display_name(int token, const char* const* names, int named_count) {
  switch (token) {
    case 0: return "[end of file]";
    case 8: return "'\\b'";
    case 9: return "'\\t'";
    case 10: return "'\\n'";
    case 12: return "'\\f'";
    case 13: return "'\\r'";
    case 256: return "[error]";
    default: break;
  }
  char buf[32];
  if (token >= 257 && token < 257 + named_count) return names[token - 257];
  if (token < 128 && token >= ' ' && token != 127) {
    snprintf(buf, sizeof buf, "'%c'", token);
  } else if (token > 255) {
    snprintf(buf, sizeof buf, "token %d", token);
  } else {
    snprintf(buf, sizeof buf, "char %4.3o", token);  // the zero flag is void with a precision
  }
  return buf;
}

ScanCore::~ScanCore() {
  while (!includes_.empty()) pop_include();
}

void ScanCore::open_main(FILE* in, bool owned, std::string name) {
  in_ = std::make_unique<SourceReader>(in, owned);
  names_.assign(1, std::move(name));
}

size_t ScanCore::read_input(char* buf, size_t max) {
  // The scanner refills its buffer while it matches the next token, having moved the part of
  // it that is not yet matched: the current token's text there is no longer to be trusted, and
  // the token is finished anyway.
  forget_token();
  size_t n = in_ ? in_->read(buf, max) : 0;
  if (n && input_read) input_read(std::string_view(buf, n));
  return n;
}

void ScanCore::push_include(FILE* in, FILE* out, std::string name, bool unit) {
  keep_token();
  includes_.push_back(Include{std::move(in_), out_.stream(), line_, offset_, line_start_, out, unit});
  offset_ = 0;
  line_start_ = 0;
  in_ = std::make_unique<SourceReader>(in, true);
  names_.push_back(std::move(name));
  if (out) out_.set_stream(out);
  if (unit) ++units_open_;
  line_ = 0;
}

void ScanCore::pop_include() {
  keep_token();
  Include& top = includes_.back();
  total_lines_ += line_;
  line_ = top.parent_line;
  offset_ = top.parent_offset;
  line_start_ = top.parent_line_start;
  // The include's own output: the current stream may be another one when the run stops
  // early inside a routine that the include began (its temporary file, closed elsewhere).
  if (top.own_out) close_file(top.own_out);
  if (top.unit) --units_open_;
  out_.set_stream(top.parent_out);
  in_ = std::move(top.parent_in);
  includes_.pop_back();
  names_.pop_back();
}

void ScanCore::newline_read() {
  ++line_;
  if ((line_ & 4095) == 0) large_pages_check();
  // "  %6d\r", or "I %6d\r" inside an include file, formatted by hand: this runs for every line.
  // Mostly the number is the last one's with its last digit one higher.
  char& last_digit = progress_[progress_len_ - 2];
  if (line_ > 1 && line_ == progress_line_ + 1 && last_digit >= '0' && last_digit < '9') {
    ++last_digit;
  } else {
    char buf[32];
    char* p = buf + sizeof buf;
    *--p = '\r';
    long n = line_ < 0 ? -static_cast<long>(line_) : line_;
    do {
      *--p = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n);
    if (line_ < 0) *--p = '-';
    while (buf + sizeof buf - p < 7) *--p = ' ';
    *--p = ' ';
    *--p = ' ';
    progress_len_ = static_cast<size_t>(buf + sizeof buf - p);
    memcpy(progress_, p, progress_len_);
  }
  progress_line_ = line_;
  progress_[0] = includes_.empty() ? ' ' : 'I';
  write_bytes(messages_, progress_, progress_len_);
}

// The 1-based line of the token that a diagnostic is near; at the end of the input, the last
// line of the file.
int ScanCore::diagnostic_line() const {
  if (at_end_) return line_ + (last_newline_ ? 0 : 1);
  return token_line_;
}

std::string ScanCore::near_text() const {
  std::string_view text = token_kept_ ? std::string_view(token_text_) : token_view_;
  size_t n = 0;
  while (n < text.size() && n < 20 && text[n] != '\n' && text[n] != '\0') ++n;
  return std::string(text.substr(0, n));
}

std::string_view ScanCore::lowered_word() {
  std::string_view from = token_kept_ ? std::string_view(token_text_) : token_view_;
  size_t n = from.size();
  if (lowered_.size() < n) lowered_.resize(std::max(n, 2 * lowered_.size()));
  char* out = lowered_.data();
  for (size_t i = 0; i < n; ++i) out[i] = kLowerCase[from[i]];
  // The lowered text stands for the token from now on; it stays put until the next word.
  token_view_ = std::string_view(out, n);
  token_kept_ = false;
  return token_view_;
}

void ScanCore::note_word(std::string_view lower_word) {
  if (lower_word == "procedure" || lower_word == "function")
    routine_name = 2;
  else if (routine_name > 0)
    --routine_name;
}

// The buffers large_buffer handed out, by file.  The table is never destroyed: a file still
// open when the run ends is flushed after every destructor has run, into its buffer.
static std::unordered_map<FILE*, std::unique_ptr<char[]>>& file_buffers() {
  static auto* buffers = new std::unordered_map<FILE*, std::unique_ptr<char[]>>;
  return *buffers;
}

void large_buffer(FILE* file) {
  // The C library takes a buffer size only with the buffer itself: without one it keeps the
  // size it chooses (4 KB for most files).
  constexpr size_t size = 1 << 17;
  std::unique_ptr<char[]> buffer(new char[size]);
  if (setvbuf(file, buffer.get(), _IOFBF, size) == 0) file_buffers()[file] = std::move(buffer);
}

int close_file(FILE* file) {
  // The buffer leaves the table while the pointer still names an open file, and lives on in
  // `buffer` until fclose has flushed through it.
  auto buffer = file_buffers().extract(file);
  return fclose(file);
}

void buffer_redirected_progress(FILE* std_out) {
  if (std_out == stdout && !isatty(fileno(stdout))) large_buffer(stdout);
}

}  // namespace scanner
