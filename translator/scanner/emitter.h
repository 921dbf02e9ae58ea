// One output path for generated text: every line the translator or the scanner writes goes
// through an Emitter, whose stream follows include files and whose indentation follows the
// nesting of the generated code.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace scanner {

class Emitter {
 public:
  explicit Emitter(FILE* stream) : stream_(stream) {}

  FILE* stream() const { return stream_; }
  void set_stream(FILE* stream) { stream_ = stream; }

  void emit(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The passes are single-threaded: their streams are written without locking.
  void put(std::string_view text) {
    fwrite_unlocked(text.data(), 1, text.size(), stream_);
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
