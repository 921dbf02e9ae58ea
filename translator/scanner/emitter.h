// One output path for generated text: every line the translator or the scanner writes goes
// through an Emitter, whose stream follows include files and whose indentation follows the
// nesting of the generated code.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace scanner {

// Writes n bytes to a stream of this single-threaded program.  With the GNU C library the
// bytes go straight into the stream's buffer when they fit, the test that putc_unlocked makes
// for one byte; a stream without room (or a line-buffered one) takes the library's path.
inline void write_bytes(FILE* stream, const char* data, size_t n) {
#ifdef __GLIBC__
  if (static_cast<size_t>(stream->_IO_write_end - stream->_IO_write_ptr) >= n) {
    if (n) memcpy(stream->_IO_write_ptr, data, n);
    stream->_IO_write_ptr += n;
    return;
  }
#endif
  fwrite_unlocked(data, 1, n, stream);
}

class Emitter {
 public:
  explicit Emitter(FILE* stream) : stream_(stream) {}

  FILE* stream() const { return stream_; }
  void set_stream(FILE* stream) { stream_ = stream; }

  void emit(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The passes are single-threaded: their streams are written without locking.
  void put(std::string_view text) {
    write_bytes(stream_, text.data(), text.size());
    if (capture_) capture_->append(text);
  }
  void put_char(char c) {
    putc_unlocked(c, stream_);
    if (capture_) capture_->push_back(c);
  }

  // While set, everything written is also appended to *text.
  void set_capture(std::string* text) { capture_ = text; }

  // Three blanks per level; empty at depth 0.
  const std::string& indent() const { return indent_; }
  void change_indent(int levels);

 private:
  FILE* stream_;
  std::string indent_;
  std::string* capture_ = nullptr;
};

}  // namespace scanner
